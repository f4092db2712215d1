#pragma once

#include "engine/localization/Term.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Graphic;
class Text;
}

namespace com::Ostavel::Mirefold {

class RequestAdView;

/// Covers the game while an advert is fetched and played, and says so when none came.
class RequestAdScreen : public ScreenOf<RequestAdView> {
public:
    /// The message of a failure to connect; every other failure is a video that did not start in time.
    static constexpr const char* ConnectionFailTerm = "AdRequest_ConnectionFail";

    static void Describe(Type<RequestAdScreen>& type);

    /// Does nothing on the failure panel, which only its button closes.
    void Hide() override;
    void Back() override;

    // The countdown, which appears once the wait has become a long one.
    /// The end is on the real-time clock.
    void StartAdRequest(double timeoutEndTime);
    void EndTimeout();

    // The failure panel.
    /// Its picture tells a lost connection from a video that did not start in time.
    void ShowRequestFail(Term failMessageTerm);
    void HideRequestFail();

private:
    void PlayShow() override;
    void PlayHide() override;
    Routine CountDown(double endTime);

    Handle<Node> _requestingAdPanel;
    Handle<Graphic> _overlayImage;
    Handle<Text> _timeoutText;
    Handle<Node> _requestAdFailPanel;
    Handle<Text> _failMessageText;
    Handle<Node> _confirmButton;
    Handle<Node> _connectionFailPicture;
    Handle<Node> _timeoutPicture;

    bool _isFailVisible = false;
    RoutineHandle _countdown;
};

/// Keeps the game silent for as long as its screen exists.
class RequestAdView : public ViewOf<RequestAdScreen> {
    void ShowStart() override;
    void HideEnd() override;
};

}
