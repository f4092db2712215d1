/*
 * Plays the house advert through delayed answers: `Load` marks a unit loaded, `Show` uses it up,
 * `Play` opens the poster and `Finish` turns its end into reports. Each kind has its own unit, but
 * both share `_advert`, so only one advert is on the screen at a time.
 */
#include "platform/services/ads/LocalAdsService.h"

#include "platform/services/ads/HouseAdvert.h"

namespace com::Ostavel {

LocalAdsService::LocalAdsService()
    : LocalService("ads",
                   {"rewarded-load-fails", "rewarded-show-fails", "interstitial-load-fails", "interstitial-show-fails",
                    "slow-load", "reward-after-close", "reward-too-late", "no-revenue"}) {}

void LocalAdsService::ValidateIntegration() {
    if (!_isInitialized || !Prefab::Find(HouseAdvert::TemplateName))
        Diagnostics::Warn("LocalAdsService", "not initialized, or the house advert is missing");
}

void LocalAdsService::Load(EAdKind kind) {
    constexpr double slowLoad = 25;
    // A load asked for while one is pending adds no second answer; the pending one reports for
    // both.
    if (UnitOf(kind).load.IsRunning())
        return;
    const auto answer = [this, kind] {
        Unit& unit = UnitOf(kind);
        // Cleared before the report, so that a handler may call `Load` again without being turned
        // away.
        unit.load = {};
        // Decided when the answer comes, so a fault switched on during the wait still counts.
        unit.isLoaded = CanLoad(kind);
        (unit.isLoaded ? unit.reports.OnReady : unit.reports.OnLoadFail).Raise();
    };
    UnitOf(kind).load = Later(answer, Has("slow-load") ? slowLoad : 0);
}

void LocalAdsService::Show(EAdKind kind, const std::string& placement) {
    const bool canShow = IsReady(kind) && !Has(UnitOf(kind).name + "-show-fails");
    // Used up even if the show then fails; `canShow` is taken first because `IsReady` reads this
    // flag.
    UnitOf(kind).isLoaded = false;
    // `_advert` is checked only when the answer comes, so of two shows asked for together the
    // second fails.
    Later([=, this] { canShow && !_advert ? Play(kind, placement) : ReportsOf(kind).OnShowFail.Raise(); });
}

bool LocalAdsService::CanLoad(EAdKind kind) const {
    return _isInitialized && !IsOffline() && !Has(UnitOf(kind).name + "-load-fails");
}

void LocalAdsService::Play(EAdKind kind, const std::string& placement) {
    Unit& unit = UnitOf(kind);
    if (_isDebugging)
        Record("shown " + unit.name + " " + placement);

    _advert = &ServiceFace::Open<HouseAdvert>(HouseAdvert::TemplateName);
    _advert->Play(kind, _timesShown++);
    _advert->OnClick.Subscribe(this, [&unit] { unit.reports.OnClick.Raise(); });
    _advert->OnEnd.Subscribe(this, [this, kind](bool wasWatched) { Finish(kind, wasWatched); });

    unit.reports.OnOpen.Raise();
    // Zero is a known revenue of nothing, while `nullopt` means that none was told.
    OnImpression.Raise({"house", "market", unit.name, Has("no-revenue") ? std::nullopt : std::optional(0.0)});
}

void LocalAdsService::Finish(EAdKind kind, bool wasWatched) {
    _advert = nullptr;
    Reports& reports = ReportsOf(kind);
    if (wasWatched && kind == EAdKind::Rewarded) {
        // With both faults on, the longer delay of 0.5 wins. With neither, the reward comes before
        // the close.
        if (const double delay = Has("reward-too-late") ? 0.5 : Has("reward-after-close") ? 0.1 : 0; delay > 0)
            Routines::After(this, delay, [&reports] { reports.OnReward.Raise(); }).Unpausable();
        else
            reports.OnReward.Raise();
    }
    reports.OnClose.Raise();
}

}
