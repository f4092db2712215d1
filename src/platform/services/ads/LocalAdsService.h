#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/ads/IAdsService.h"

namespace com::Ostavel {

class HouseAdvert;

/// The local service "ads", whose only advert is the market's own.
///
/// Faults: "rewarded-load-fails", "rewarded-show-fails", the same two for "interstitial", "slow-load" (25 seconds),
/// "reward-after-close" (by 0.1 seconds), "reward-too-late" (by 0.5) and "no-revenue".
class LocalAdsService final : public IAdsService, public LocalService {
public:
    LocalAdsService();

    void SetAdaptersDebug(bool enabled) override { _isDebugging = enabled; }
    void Init(const std::string&) override { _isInitialized = true; }
    void ValidateIntegration() override;
    /// The advert counts game time, which stands still by itself.
    void OnApplicationPause(bool) override {}

    bool IsReady(EAdKind kind) const override { return UnitOf(kind).isLoaded && CanLoad(kind); }
    void Load(EAdKind kind) override;
    void Show(EAdKind kind, const std::string& placement) override;

    Reports& ReportsOf(EAdKind kind) override { return UnitOf(kind).reports; }

private:
    struct Unit {
        std::string name;
        bool isLoaded = false;
        RoutineHandle load;
        Reports reports;
    };

    Unit& UnitOf(EAdKind kind) { return kind == EAdKind::Rewarded ? _rewarded : _interstitial; }
    const Unit& UnitOf(EAdKind kind) const { return kind == EAdKind::Rewarded ? _rewarded : _interstitial; }
    bool CanLoad(EAdKind kind) const;
    void Play(EAdKind kind, const std::string& placement);
    void Finish(EAdKind kind, bool wasWatched);

    Unit _rewarded{.name = "rewarded"};
    Unit _interstitial{.name = "interstitial"};
    Handle<HouseAdvert> _advert;
    int _timesShown = 0;
    bool _isInitialized = false;
    bool _isDebugging = false;
};

}
