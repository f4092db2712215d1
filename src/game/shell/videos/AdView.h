#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/services/ads/IAdsProvider.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class RequestAdScreen;
class RequestAdView;

/// The one way to show an advert. It freezes the game and covers it until the advert is over, and runs one request at
/// a time. Wrap a callback in `WhileAlive` when its owner may be gone by then.
class AdView : public Behaviour {
public:
    using RewardedCallback = std::function<void(bool rewarded)>;

    static constexpr std::string_view RewardedAdTypeKey = "REWARDED";
    static constexpr std::string_view InterstitialAdTypeKey = "INTERSTITIAL";

    static void Describe(Type<AdView>& type);

    /// Calls back once, when the overlay has gone. Screens go through a WatchVideoButton.
    void ShowRewardedAd(std::string adKey, RewardedCallback callback);
    /// Calls back at once when it is too soon after the last advert, or this player is shown none.
    void TryShowInterstitialAd(std::string adKey, Callback callback);

    // A video that does not start in time.
    float TimeoutDuration() const { return _timeoutDuration; }
    bool RewardOnTimeout() const { return _rewardOnTimeout; }

    // Each carries the placement's key first, and then the kind of advert.
    static inline Event<const std::string&, const ImpressionData&> OnImpression;
    static inline Event<const std::string&, std::string_view> OnAdFail;
    /// And whether it paid.
    static inline Event<const std::string&, std::string_view, bool> OnAdCompleted;

private:
    struct Request {
        std::string adKey;
        RewardedCallback callback;
    };

    void Start() override;
    void OnDestroy() override;

    bool MayShowInterstitial() const;
    RequestAdScreen& Begin(std::string adKey, RewardedCallback callback);
    static void ReleaseMemory();
    void StopListening();
    /// Once the overlay has gone: runs `report`, and answers the request that is current now.
    void AnswerOnHide(bool rewarded, std::function<void(const std::string& adKey)> report = {});
    void SetFrozen(bool frozen);

    void RewardedAdStart();
    void RewardedAdClose(bool rewarded);
    void RewardAdTimeout();
    void InterstitialAdClose();

    /// When the last advert of either kind ended, on the real-time clock.
    static inline double _interstitialTimer = -120;

    AdsModule* _adsModule = nullptr;
    Handle<RequestAdView> _requestAdView;
    float _timeoutDuration = 20;
    bool _rewardOnTimeout = true;

    std::shared_ptr<Request> _request;
    RoutineHandle _requestTimeout;
    bool _isFrozen = false;
};

}
