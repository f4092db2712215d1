/*
 * Declares a row that Setup ties to one mission and ShowProgress redraws.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Image;
class Slider;
class Text;
}

namespace com::Ostavel::Mirefold {

class EventMission;

/// The row of one of the event's missions.
class EventMissionPanel : public Behaviour {
public:
    static void Describe(Type<EventMissionPanel>& type);

    void Setup(std::shared_ptr<EventMission> mission);

private:
    void ShowProgress();

    Handle<Text> _descriptionText;
    Handle<Image> _iconImage;
    Handle<Slider> _progressSlider;
    Handle<Node> _progressImage;
    Handle<Node> _progressFullFill;
    Handle<Text> _progressText;

    // Shared, so the mission stays alive for a row still on screen after its set has been left
    // behind.
    std::shared_ptr<EventMission> _mission;
};

}
