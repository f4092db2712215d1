#pragma once

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/objects/Behaviours.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework {

/// Follows a scene change from whichever phase it starts in: first the scene's load, then its modules'.
class LoadingProgress : public UiBehaviour {
protected:
    void Start() override;

    /// From 0 to 1.
    virtual void ShowSceneProgress(float progress) = 0;
    virtual void ShowModulesProgress(const ModulesManager& manager) = 0;

private:
    void FollowModules();
};

/// Shows the progress on the slider of its own node.
class LoadingProgressBar final : public LoadingProgress {
    void OnCreate() override;
    void ShowSceneProgress(float progress) override;
    void ShowModulesProgress(const ModulesManager& manager) override;

    Handle<Slider> _slider;
};

/// Shows a caption for each phase. Its terms take {VALUE}, a percentage and then the step, and {TOTAL}.
class LoadingProgressText final : public LoadingProgress {
public:
    static void Describe(Type<LoadingProgressText>& type);

private:
    void ShowSceneProgress(float progress) override;
    void ShowModulesProgress(const ModulesManager& manager) override;

    Handle<Text> _textLocalize;
};

}
