#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::Mirefold {

class DailyMission;
class DailyMissionsScreen;
class WatchVideoButton;

/// One daily mission's row: the task, how far it has come, and the one offer to swap it for a video.
class MissionPanel : public Behaviour {
public:
    static void Describe(Type<MissionPanel>& type);

    void Setup(DailyMissionsScreen& screen, std::shared_ptr<DailyMission> mission);
    /// Slides out, and back in with the new one.
    void SetNewMission(std::shared_ptr<DailyMission> mission);

private:
    void OnEnable() override;
    void SetMissionValues();
    void WriteTexts();
    void ChangeMission();
    void RewardedAdCallback(bool rewarded);

    Handle<Text> _descriptionText;
    Handle<Slider> _progressSlider;
    Handle<Node> _progressCompleteSliderFill;
    Handle<Text> _progressText;
    Handle<WatchVideoButton> _watchVideoButton;

    Handle<DailyMissionsScreen> _screen;
    std::shared_ptr<DailyMission> _mission;
    Tween _slide;
};

}
