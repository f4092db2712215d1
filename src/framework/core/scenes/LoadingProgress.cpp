/*
 * Shows how far a scene change has come, on a slider or as text. The base class picks the phase to
 * follow from the state of ScenesManager and passes updates to two virtual methods, one per phase.
 * It moves from the scene's load to the modules on OnSceneChange, which is raised before the
 * modules start to load, so the handlers are in place by then.
 */
#include "framework/core/scenes/LoadingProgress.h"

#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/scenes/ScenesManager.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// Empty for the states that leave the caption as it is.
Term CaptionOf(ModulesManager::EState state) {
    switch (state) {
        using enum ModulesManager::EState;
    case UpgradingPersistence: return "Scene_UpgradingPersistence";
    case SettingUpServices: return "Scene_SettingUpServices";
    case Downloading: return "Scene_Downloading";
    case SettingUpModules: return "Scene_SettingUpModules";
    case InitializingModules: return "Scene_InitializingModules";
    default: return {};
    }
}

}

void LoadingProgress::Start() {
    // In the Active state neither branch applies, and nothing is followed.
    if (ScenesManager::State() == ScenesManager::EState::LoadingModules) {
        FollowModules();
    } else if (ScenesManager::State() == ScenesManager::EState::LoadingScene) {
        ScenesManager::OnLoadSceneProgress.Subscribe(this, &LoadingProgress::ShowSceneProgress);
        ScenesManager::OnSceneChange.SubscribeOnce(this, &LoadingProgress::FollowModules);
    }
}

void LoadingProgress::FollowModules() {
    // Late scene progress would put the slider back on its 0 to 1 scale, so that subscription ends
    // first.
    ScenesManager::OnLoadSceneProgress.UnsubscribeAll(this);
    ModulesManager& manager = *ModulesManager::Current();
    // Awake shows nothing, so the display keeps what the scene phase left on it.
    const auto show = [this, &manager] {
        if (manager.State() != ModulesManager::EState::Awake)
            ShowModulesProgress(manager);
    };
    show();
    manager.OnStateChange.Subscribe(this, show);
    manager.OnLoadProgress.Subscribe(this, show);
    manager.OnLoadComplete.SubscribeOnce(this, [this, &manager] {
        manager.OnStateChange.UnsubscribeAll(this);
        manager.OnLoadProgress.UnsubscribeAll(this);
    });
}

void LoadingProgressBar::OnCreate() {
    _slider = GetNode().Get<Slider>();
}

void LoadingProgressBar::ShowSceneProgress(float progress) {
    // Both phases share the slider, so each sets its own maximum: 1 here, the step total for
    // modules.
    _slider->SetMaxValue(1);
    _slider->SetValue(progress);
}

void LoadingProgressBar::ShowModulesProgress(const ModulesManager& manager) {
    _slider->SetMaxValue(static_cast<float>(manager.TotalLoadingSteps()));
    _slider->SetValue(static_cast<float>(manager.CurrentLoadingStep()));
}

void LoadingProgressText::Describe(Type<LoadingProgressText>& type) {
    type.Extends<Behaviour>().Field("text", &LoadingProgressText::_textLocalize);
}

void LoadingProgressText::ShowSceneProgress(float progress) {
    // Rounds to a whole percentage: 0.256 gives 26.
    _textLocalize->SetParameter("VALUE", std::lround(progress * 100));
}

// With 7 steps in all and a counter at 8, both parameters read 7.
void LoadingProgressText::ShowModulesProgress(const ModulesManager& manager) {
    // The last step may count past the total, which the player is not shown.
    _textLocalize->SetParameter("VALUE", std::min(manager.CurrentLoadingStep(), manager.TotalLoadingSteps()));
    _textLocalize->SetParameter("TOTAL", manager.TotalLoadingSteps());
    if (const Term caption = CaptionOf(manager.State()); !caption.IsEmpty())
        _textLocalize->SetTerm(caption);
}

}
