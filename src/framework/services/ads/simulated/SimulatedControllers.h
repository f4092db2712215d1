#pragma once

#include "framework/services/ads/IAdsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::DummyAds {

class DummyAdsProvider;

/// Pretends to load one kind of advert: it takes a random time and may fail. Loads run while the game is frozen.
class AdsController : public Tracked {
public:
    bool IsAdReady() const { return _isAdReady; }
    const std::string& CurrentAdKey() const { return _currentAdKey; }

    /// Does nothing while a load runs.
    void LoadAd();
    void CancelAd() { _showAdOnReady = false; }

protected:
    AdsController(const DummyAdsProvider& provider, EAdLoadMode loadMode, std::string preloadKey);

    void Preload();
    bool PreloadsAll() const { return _loadMode == EAdLoadMode::PreloadAll; }
    void ShowOnceLoaded();

    virtual void SetAdReady(bool ready) { _isAdReady = ready; }
    virtual void CompleteLoad();
    /// The load that a request waited for has ended.
    virtual void AnswerRequest(bool loaded) = 0;

    const DummyAdsProvider& _provider;
    std::string _currentAdKey;

private:
    EAdLoadMode _loadMode;
    std::string _preloadKey;
    bool _isAdReady = false;
    bool _adIsLoading = false;
    bool _showAdOnReady = false;
};

class RewardedAdsController final : public AdsController {
public:
    explicit RewardedAdsController(const DummyAdsProvider& provider);

    void ShowAd(const std::string& adKey, bool giveRewardInstantly);

    // For the panel.
    void CompleteAd();
    void CloseAd();

private:
    void SetAdReady(bool ready) override;
    void CompleteLoad() override;
    void AnswerRequest(bool loaded) override;
    void ShowPanel();

    bool _rewarded = false;
};

class InterstitialAdsController final : public AdsController {
public:
    explicit InterstitialAdsController(const DummyAdsProvider& provider);

    void ShowAd(const std::string& adKey);
    /// For the panel.
    void CloseAd();

private:
    void AnswerRequest(bool loaded) override;
    void ShowPanel();
};

}
