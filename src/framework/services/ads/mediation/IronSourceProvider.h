#pragma once

#include "framework/services/ads/AdsProviderOf.h"
#include "framework/services/ads/mediation/MediationControllers.h"

namespace com::Ostavel::HalcyraFramework::inline Ads::IronSrc {

/// The adapter of one mediated network, prepared before the service starts.
class IIronSourceNetwork : public Object {
public:
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
};

/// Adverts from the mediation service. It keeps one of each kind loaded, and tries a failed load again only when
/// an advert is asked for.
class IronSourceProvider final : public AdsProviderOf<InterstitialAdsController, RewardedAdsController> {
public:
    static void Describe(Type<IronSourceProvider>& type);

    EAdLoadMode InterstitialLoadMode() const override { return EAdLoadMode::PreloadAll; }
    EAdLoadMode RewardedLoadMode() const override { return EAdLoadMode::PreloadAll; }

    /// The service starts once in a process, so after `Dispose` this provider shows nothing more.
    void Initialize() override;
    void Dispose() override;

    void ShowInterstitialAd(const std::string& adKey) override;
    void ShowRewardedAd(const std::string& adKey, bool giveRewardInstantly) override;
    void CancelRewardedAd() override;
    void SimulateCloseInterstitial(const AdEndCallback& adEndCallback) override;

private:
    void InitializeService();

    std::string _androidAppKey;
    std::string _iosAppKey;
    std::vector<std::shared_ptr<IIronSourceNetwork>> _networks;

    std::unique_ptr<ImpressionController> _impressionController;
    bool _initialized = false;
};

}
