#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class PointerTrigger;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TapEvents {
class TapEvent;
}

namespace com::Ostavel::Mirefold {

class StartTapEventView;
class TapEventNoticePanel;
class TapEventsView;

/// Says what a tap event pays and how long it lasts, and lets the player start it.
class StartTapEventScreen : public ScreenOf<StartTapEventView> {
public:
    static void Describe(Type<StartTapEventScreen>& type);

    void Setup(const TapEvent& tapEvent);
    /// Backs out, unless the tutorial forbids it.
    void Hide() override;
    void Confirm();
    using ScreenOf::FinishHide;

private:
    void OnShowStart() override;
    void OnPanelArrive() override;
    void OnHideStart() override;
    void OnHideEnd() override;

    Handle<PointerTrigger> _hideTrigger;
    Handle<Node> _closeButton;
    Handle<Image> _characterImage;
    Handle<Image> _iconImage;
    Handle<Text> _titleText;
    Handle<Text> _sentenceText;
    Handle<Text> _tapValueText;
    Handle<Text> _durationText;

    bool _isConfirmed = false;
};

/// Leaves the camera locked for the screens that follow.
class StartTapEventView : public ViewOf<StartTapEventScreen> {
public:
    StartTapEventView() : ViewOf({.camera = ViewOptions::Camera::LeftLocked, .onHideComesLast = true}) {}
    static void Describe(Type<StartTapEventView>& type);

    TapEventsView& GetTapEventsView() const;
    TapEventNoticePanel& GetTapEventNoticePanel() const;

private:
    Handle<TapEventsView> _tapEventsView;
    Handle<TapEventNoticePanel> _tapEventNoticePanel;
};

}
