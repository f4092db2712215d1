#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace com::Ostavel::HalcyraFramework::inline Ads {

class AdsModule;

enum class EAdLoadMode { OnRequest, PreoadFirst, PreloadAll };

/// What one shown advert earned.
struct ImpressionData {
    std::string AdPlatform;
    std::string AdSource;
    std::string AdUnitName;
    std::string AdFormat;
    std::string Currency;
    std::optional<double> Revenue;
};

/// An advertising back end. Whichever one is active reports through the static events, which outlive every scene.
class IAdsProvider {
public:
    using AdEndCallback = std::function<void(bool)>;

    virtual ~IAdsProvider() = default;

    // What it can show. A key is the placement being shown or last asked for.
    virtual bool InterstitialAdsActive() const = 0;
    virtual bool RewardedAdsActive() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual std::string CurrentInterstitialAdKey() const = 0;
    virtual std::string CurrentRewardedAdKey() const = 0;
    virtual EAdLoadMode InterstitialLoadMode() const = 0;
    virtual EAdLoadMode RewardedLoadMode() const = 0;

    // For the module.
    virtual void Setup(AdsModule&) {}
    virtual void Initialize() = 0;
    virtual void Dispose() {}

    /// Ends in one `OnInterstitialAdClose`, also when the advert fails to load or to show.
    virtual void ShowInterstitialAd(const std::string& adKey) = 0;
    /// Ends in one `OnRewardedAdClose`, unless no video loads: the caller then times out and cancels.
    virtual void ShowRewardedAd(const std::string& adKey, bool giveRewardInstantly) = 0;
    /// Withdraws a request that is still waiting for its video.
    virtual void CancelRewardedAd() = 0;

    // A close without an advert, for tests.
    virtual void SimulateCloseInterstitial(const AdEndCallback& adEndCallback) = 0;
    virtual void SimulateCloseRewardedAd(const AdEndCallback& adEndCallback) = 0;

    static inline Event<const ImpressionData&> OnImpression;
    static inline Event<> OnInterstitialAdClose;
    /// May come twice for one video, the first time before `ShowRewardedAd` returns.
    static inline Event<> OnRewardedAdShow;
    /// True when the player earned the reward.
    static inline Event<bool> OnRewardedAdClose;
};

}
