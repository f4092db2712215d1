#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class EventMissionsModule;
class EventMissionsSetCompletedView;
class EventMissionsView;

/// Announces that a set's missions are all done. It pays nothing: its button leads to the missions, where the prize is.
class EventMissionsSetCompletedScreen : public ScreenOf<EventMissionsSetCompletedView> {
public:
    static void Describe(Type<EventMissionsSetCompletedScreen>& type);

    void GoToMissionsEvent();

private:
    void OnSetup() override;

    Handle<Text> _rewardText;
    Handle<Image> _rewardIcon;
};

/// Opens by itself for each completed set that is still unclaimed when the other screens have closed.
class EventMissionsSetCompletedView : public ViewOf<EventMissionsSetCompletedScreen> {
public:
    EventMissionsSetCompletedView() : ViewOf({.camera = ViewOptions::Camera::LeftLocked}) {}
    static void Describe(Type<EventMissionsSetCompletedView>& type);

    EventMissionsModule& GetEventMissionsModule() const { return *_eventMissionsModule; }
    EventMissionsView& GetEventMissionsView() const;

private:
    void Start() override;
    void HideEnd() override;
    void ShowWhenFree();

    EventMissionsModule* _eventMissionsModule = nullptr;
    Handle<EventMissionsView> _eventMissionsView;

    RoutineHandle _wait;
};

}
