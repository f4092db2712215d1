#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TapEvents {
class TapEvent;
}

namespace com::Ostavel::Mirefold {

class TapEventsView;

/// The banner that counts down a waiting tap event and leads to it. Unlike the other notices it shows over any screen,
/// and stays until the event starts or is gone.
class TapEventNoticePanel : public Behaviour {
public:
    static constexpr std::string_view TIME_SPECIFIER = "{0}.<mspace=35>{1}</mspace>s";

    static void Describe(Type<TapEventNoticePanel>& type);

    void Setup(TapEvent& tapEvent);
    /// A banner that is up only takes the new icon and name.
    void Show();
    void Hide();
    void AutoHide();
    void ShowTimer(bool show);

    void GoToTapEvent();

    /// True when it was tapped, false when it goes by itself.
    Event<TapEvent&, bool> OnNotice;

private:
    void Start() override;
    void FollowController();
    void ShowTimeLeft();

    Handle<TapEventsView> _tapEventsView;
    Handle<Node> _noticePanel;
    Handle<Node> _noticeMessagePanel;
    Handle<Text> _messageText;
    Handle<Image> _iconImage;
    Handle<Node> _timerPanel;
    Handle<Text> _timerText;

    std::shared_ptr<TapEvent> _tapEvent;
    bool _isVisible = false;
    /// What the timer shows, so that a frame in which it would not change formats nothing.
    int _shownTenths = -1;
    Tween _panelTweener;
    /// The way to the event, held while a popup that is about to open by itself goes first.
    RoutineHandle _goingToEvent;
};

}
