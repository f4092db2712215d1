/*
 * Sets up the flying elements from authored settings that a remote document may override. RunSetup
 * applies the document and creates the controller, RunInit starts it, and Stop disposes of it. The
 * settings must be final before the controller starts, since it reads the models and waiting times
 * from them.
 */
#include "framework/production/flying_elements/DynamicInteractiveElementsModule.h"

#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

void DynamicInteractiveElementsSettings::Describe(Type<DynamicInteractiveElementsSettings>& type) {
    type.Extends<ModuleSettings>()
        .Field("elementsModels", &DynamicInteractiveElementsSettings::_elementsModels)
        .Field("waitingMinTime", &DynamicInteractiveElementsSettings::_waitingMinTime)
        .Field("waitingMaxTime", &DynamicInteractiveElementsSettings::_waitingMaxTime)
        .Field("useRemoteConfig", &DynamicInteractiveElementsSettings::_useRemoteConfig)
        .Optional("remoteConfig", &DynamicInteractiveElementsSettings::_remoteConfig);
}

void DynamicInteractiveElementsSettings::ApplyRemoteConfig(const std::string& moduleKey) {
    if (!_useRemoteConfig || !_remoteConfig)
        return;
    try {
        const std::string json = _remoteConfig->GetStringValue(moduleKey + "Settings", {});
        if (json.empty())
            return;
        // Parsed in full before anything is assigned, so a malformed document leaves the authored
        // values as they are.
        const auto config = FromJson<DynamicInteractiveElementsConfig>(json);
        _waitingMinTime = config.waitingMinTime;
        _waitingMaxTime = config.waitingMaxTime;
        for (DynamicInteractiveElementModel* model : _elementsModels) {
            const auto entry =
                std::ranges::find(config.elementsConfig, model->Key(), &DynamicInteractiveElementModelConfig::key);
            // A model without an entry gets a default one, whose chance of 0 keeps it from being
            // picked.
            model->Setup(entry == config.elementsConfig.end() ? DynamicInteractiveElementModelConfig() : *entry);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void DynamicInteractiveElementsConfig::Describe(Type<DynamicInteractiveElementsConfig>& type) {
    type.Field("waitingMinTime", &DynamicInteractiveElementsConfig::waitingMinTime)
        .Field("waitingMaxTime", &DynamicInteractiveElementsConfig::waitingMaxTime)
        .Field("elementsConfig", &DynamicInteractiveElementsConfig::elementsConfig);
}

DynamicInteractiveElementsConfig::DynamicInteractiveElementsConfig(const DynamicInteractiveElementsSettings& settings)
    : waitingMinTime(settings.WaitingMinTime()), waitingMaxTime(settings.WaitingMaxTime()) {
    // Turns the current settings into a document with one entry per model, in the same form that
    // ApplyRemoteConfig reads.
    for (const DynamicInteractiveElementModel* model : settings.ElementsModels())
        elementsConfig.emplace_back(*model);
}

void DynamicInteractiveElementsModule::RunSetup(Callback callback) {
    Settings().ApplyRemoteConfig(Key());
    _controller = std::make_unique<DynamicInteractiveElementsController>(*this);
    callback();
}

void DynamicInteractiveElementsModule::RunInit(Callback callback) {
    _controller->Init();
    // Reports completion a frame later, after the controller has started.
    Routines::OnNextFrame(this, std::move(callback));
}

void DynamicInteractiveElementsModule::Stop() {
    ConfiguredModule::Stop();
    // Stop can come before the first setup, when there is no controller yet. A disposed controller
    // is kept, so Controller() still works until the next setup replaces it.
    if (_controller)
        _controller->Dispose();
}

}
