/*
 * The panel remembers its module and set so that it can restyle itself when the controller raises
 * an event, without being set up again.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Image;
class StylePreset;
class Text;
}

namespace com::Ostavel::Mirefold {

class EventMissionsModule;
class EventMissionsSetModel;

/// One step of the strip of sets, with its prize: locked, active or completed.
class EventMissionsSetPanel : public Behaviour {
public:
    static void Describe(Type<EventMissionsSetPanel>& type);

    void Setup(EventMissionsModule& module, const EventMissionsSetModel& missionsSet);

private:
    void ApplyStyle();

    // This image, the stroke and the step text are optional in content, so they are tested before
    // use. The other handles and presets are not.
    Handle<Image> _header;
    Handle<Image> _stroke;
    Handle<Text> _stepText;
    Handle<Text> _rewardText;
    Handle<Image> _rewardIcon;
    Handle<Node> _completedTick;
    Handle<Node> _selectedStroke;
    StylePreset* _lockedPreset = nullptr;
    StylePreset* _activePreset = nullptr;
    StylePreset* _completedPreset = nullptr;

    // Not owned, and null until Setup, which must come before ApplyStyle.
    EventMissionsModule* _module = nullptr;
    const EventMissionsSetModel* _missionsSet = nullptr;
};

}
