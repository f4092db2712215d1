#pragma once

#include "framework/core/modules/Module.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/production/flying_elements/DynamicInteractiveElementsController.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

class DynamicInteractiveElementsSettings : public ModuleSettings {
public:
    static void Describe(Type<DynamicInteractiveElementsSettings>& type);
    /// The remote document replaces the authored values for the rest of the process. A model it omits never comes.
    void ApplyRemoteConfig(const std::string& moduleKey);

    const std::vector<DynamicInteractiveElementModel*>& ElementsModels() const { return _elementsModels; }
    // The bounds of the seconds between two elements.
    float WaitingMinTime() const { return _waitingMinTime; }
    float WaitingMaxTime() const { return _waitingMaxTime; }

private:
    std::vector<DynamicInteractiveElementModel*> _elementsModels;
    float _waitingMinTime = 0;
    float _waitingMaxTime = 0;
    bool _useRemoteConfig = false;
    RemoteConfig* _remoteConfig = nullptr;
};

/// The remote document, kept under the module's key followed by "Settings".
struct DynamicInteractiveElementsConfig {
    static void Describe(Type<DynamicInteractiveElementsConfig>& type);

    DynamicInteractiveElementsConfig() = default;
    explicit DynamicInteractiveElementsConfig(const DynamicInteractiveElementsSettings& settings);

    float waitingMinTime = 0;
    float waitingMaxTime = 0;
    std::vector<DynamicInteractiveElementModelConfig> elementsConfig;
};

/// The creatures that fly past now and then with a prize for whoever taps them.
class DynamicInteractiveElementsModule : public ConfiguredModule<DynamicInteractiveElementsSettings> {
public:
    /// Throws before the first setup.
    DynamicInteractiveElementsController& Controller() const {
        return *Handle<DynamicInteractiveElementsController>(_controller.get());
    }

protected:
    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;
    void Stop() override;

private:
    std::unique_ptr<DynamicInteractiveElementsController> _controller;
};

}
