/*
 * Runs the poster from `Play` to `End`. `Update` adds up game time and moves the bar and countdown
 * until the duration is reached, while the back key or the close action ends it sooner as not
 * watched.
 */
#include "platform/services/ads/HouseAdvert.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

namespace com::Ostavel {

void HouseAdvert::Describe(Type<HouseAdvert>& type) {
    type.Extends<Behaviour>()
        .Field("duration", &HouseAdvert::_duration)
        .Field("headlines", &HouseAdvert::_headlines)
        .Field("rewardedCountdown", &HouseAdvert::_rewardedCountdown)
        .Field("interstitialCountdown", &HouseAdvert::_interstitialCountdown)
        .Field("headline", &HouseAdvert::_headline)
        .Field("countdown", &HouseAdvert::_countdown)
        .Field("bar", &HouseAdvert::_bar)
        .Action("Click", &HouseAdvert::Click)
        .Action("Close", &HouseAdvert::Back);
}

void HouseAdvert::Play(EAdKind kind, int number) {
    // An empty list would mean a remainder by zero. With three headlines, number 4 shows the one
    // at index 1.
    if (!_headlines.empty())
        _headline->SetTerm(_headlines[number % _headlines.size()]);
    _countdown->SetTerm(kind == EAdKind::Rewarded ? _rewardedCountdown : _interstitialCountdown);
    ShowTimeLeft();
}

void HouseAdvert::Update() {
    _elapsed += Time::Delta();
    _elapsed < _duration ? ShowTimeLeft() : End(true);
}

void HouseAdvert::End(bool wasWatched) {
    // `Dismiss` is true only the first time, which keeps `OnEnd` to a single report.
    if (Dismiss())
        OnEnd.Raise(wasWatched);
}

void HouseAdvert::ShowTimeLeft() {
    _bar->SetValue(_elapsed / _duration);
    // Rounded up, so 4.2 of 5 seconds gone still shows 1, not 0.
    _countdown->SetParameter("SECONDS", std::ceil(_duration - _elapsed));
}

}
