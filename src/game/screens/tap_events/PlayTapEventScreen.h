#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TapEvents {
class TapEvent;
class TapEventsController;
}

namespace com::Ostavel::Mirefold {

class EventTapEffect;
class PlayTapEventView;
class TapEventsView;

/// Where the player taps against the clock. It cannot be left, and hands over to the result when time is up.
class PlayTapEventScreen : public ScreenOf<PlayTapEventView> {
public:
    static void Describe(Type<PlayTapEventScreen>& type);

    void Setup(TapEvent& tapEvent);
    void Tap();
    void Back() override;

protected:
    virtual void TapEffects(double tapValue);
    /// Floats what a tap won up from the total.
    void ShowTapValue(double tapValue);

private:
    void OnShowStart() override;
    void OnHideStart() override;
    void PlayHide() override;
    void OnHideEnd() override;

    TapEventsController& Controller() const;
    void SetTapEventValues();
    void ShowTimeLeft();
    void StopCounting();
    Routine EndEvent();

    /// The time's whole seconds are {0} and its tenths {1}.
    std::string _specifier = "{0}<size=150>.<mspace=90>{1}</mspace></size>";
    Handle<Node> _tapEventPanel;
    Handle<Text> _nameText;
    Handle<Text> _recordText;
    Handle<Slider> _timeLeftSlider;
    Handle<Text> _timeLeftText;
    Handle<Text> _tapsCounterText;
    Handle<Text> _totalTapsValueText;
    /// Where a floating amount starts, from the total.
    Vector2 _currencyOffset;
    Handle<Node> _tapPanel;
    Handle<EventTapEffect> _eventTapEffect;

    std::shared_ptr<TapEvent> _tapEvent;
    bool _canTap = false;
    double _lastTapTime = 0;
    std::string _tapValueText;
};

/// Every tap pays.
class SoftCurrencyTapEventScreen : public PlayTapEventScreen {
    void TapEffects(double tapValue) override;
};

/// Only a lucky tap pays.
class HardCurrencyTapEventScreen : public PlayTapEventScreen {
    void TapEffects(double tapValue) override;
};

/// Each event has its own template, named after it.
class PlayTapEventView : public ViewOf<PlayTapEventScreen> {
public:
    PlayTapEventView() : ViewOf({.camera = ViewOptions::Camera::Untouched, .onHideComesLast = true}) {}
    static void Describe(Type<PlayTapEventView>& type);

    PlayTapEventScreen& Show(TapEvent& tapEvent);
    TapEventsView& GetTapEventsView() const;

private:
    Handle<TapEventsView> _tapEventsView;
};

}
