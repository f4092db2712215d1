#pragma once

#include "engine/core/Routines.h"
#include "framework/services/ads/IAdsProvider.h"
#include "platform/services/ads/IAdsService.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::IronSrc {

/// Loads and shows one kind of advert through the mediation service, and listens to it for as long as it lives.
class AdsController : public Tracked {
public:
    bool IsAdReady() const { return _service.IsReady(_kind); }
    const std::string& CurrentAdKey() const { return _currentAdKey; }

    void LoadAd();
    /// Shows one now, or as soon as it has loaded.
    void ShowAd(const std::string& placement);
    /// Withdraws a request that waits for a load.
    void CancelAd() { OnLoadAd.Unsubscribe(this, &AdsController::ShowWithLoad); }

    /// True when an advert is ready, false when one failed to load or to show.
    Event<bool> OnLoadAd;

protected:
    explicit AdsController(EAdKind kind);

    IAdsService::Reports& Reports() const { return _service.ReportsOf(_kind); }

    virtual void BeforeShow() {}
    /// The load that a request waited for has failed.
    virtual void DropRequest() {}
    /// Tells the game that the advert is over, shown or not.
    virtual void ReportClose() = 0;
    void Close();

private:
    void ShowWithLoad(bool loaded);

    IAdsService& _service;
    EAdKind _kind;
    std::string _currentAdKey;
};

class RewardedAdsController final : public AdsController {
public:
    RewardedAdsController();

private:
    void BeforeShow() override;
    void ReportClose() override { IAdsProvider::OnRewardedAdClose.Raise(_rewarded); }

    bool _rewarded = false;
};

class InterstitialAdsController final : public AdsController {
public:
    InterstitialAdsController();

    bool IsPlaying() const { return _isPlaying; }

private:
    void DropRequest() override { ReportClose(); }
    void ReportClose() override;

    bool _isPlaying = false;
};

/// Passes the service's impressions on to the game.
class ImpressionController final : public Tracked {
public:
    ImpressionController();
};

}
