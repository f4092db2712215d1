#pragma once

#include "engine/localization/Term.h"
#include "platform/services/ServiceFace.h"
#include "platform/services/ads/IAdsService.h"

namespace com::Ostavel {

class Slider;
class Text;

/// The local advert: a poster that closes itself after a few seconds, unless the player closes it sooner.
class HouseAdvert final : public ServiceFace {
public:
    static constexpr std::string_view TemplateName = "services/ads/HouseAdvert";

    static void Describe(Type<HouseAdvert>& type);

    /// Successive `number`s take the headlines in turn.
    void Play(EAdKind kind, int number);

    Event<> OnClick;
    /// Once; true when it was watched to the end.
    Event<bool> OnEnd;

private:
    void Update() override;
    void Back() override { End(false); }
    void Click() { OnClick.Raise(); }
    void End(bool wasWatched);
    void ShowTimeLeft();

    float _duration = 5;
    std::vector<Term> _headlines;
    Term _rewardedCountdown;
    Term _interstitialCountdown;
    Handle<Text> _headline;
    Handle<Text> _countdown;
    Handle<Slider> _bar;

    float _elapsed = 0;
};

}
