#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Graphic;
class Text;
class VerticalDraggableCamera;
}

namespace com::Ostavel::HalcyraFramework::inline TapEvents {
class TapEvent;
class TapEventsController;
class TapEventsModule;
}

namespace com::Ostavel::Mirefold {

class EndTapEventView;
class PlayTapEventView;
class StartTapEventView;

/// Drops a waiting tap event in front of the market's door, and leads the player through its three screens.
class TapEventsView : public Behaviour {
public:
    static void Describe(Type<TapEventsView>& type);

    TapEventsModule& GetTapEventsModule() const { return *_tapEventsModule; }
    StartTapEventView& GetStartTapEventView() const;
    PlayTapEventView& GetPlayTapEventView() const;
    EndTapEventView& GetEndTapEventView() const;

    // The player's requests.
    /// Opens the waiting event, if there is one. It cannot time out until the player backs out or has played.
    void Show();
    /// Brings the camera up to the door, or opens the event when it is there already.
    void MoveToEntrance();
    /// While false, the start panel offers no way out.
    bool CloseEnabled() const { return _closeEnabled; }
    void SetCloseEnabled(bool enabled) { _closeEnabled = enabled; }

    // For the three screens, in order.
    void StartTapEvent();
    void PlayTapEventEnd(TapEvent& tapEvent);
    void ShowEndPanel(TapEvent& tapEvent);
    /// Ends the flow, played or not.
    void TapEventHide();

    Event<> OnEventEntranceShow;
    Event<> OnEventShow;
    Event<> OnEventHide;

private:
    void Start() override;
    TapEventsController& Controller() const;

    void Controller_OnEventActive();
    Routine AwaitEntrance();
    void ShowEntrance();
    void HideEntrance();
    void ShowConfirmPanel();

    TapEventsModule* _tapEventsModule = nullptr;
    Handle<StartTapEventView> _startTapEventView;
    Handle<PlayTapEventView> _playTapEventView;
    Handle<EndTapEventView> _endTapEventView;
    Handle<VerticalDraggableCamera> _cameraDrag;
    Handle<Graphic> _overlay;
    Handle<Node> _tapEventsParticles;
    Handle<Text> _tapEventInfoText;
    /// The entrance waits until the camera is at least this high, so that its fall is seen.
    float _newEventNotificationShowPosition = 0;
    std::vector<Handle<Node>> _elementsToHideOnStartEvent;
    Handle<Node> _tapEventEntranceContainer;

    bool _closeEnabled = true;
    bool _entranceAnimationVisible = false;
    Handle<Node> _tapEventEntrance;
    RoutineHandle _awaitingEntrance;
    Tween _entranceTween;
};

}
