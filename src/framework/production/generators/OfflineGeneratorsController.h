#pragma once

#include "framework/production/generators/GeneratorsSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

class GeneratorsModule;

/// Carries the seconds away and the reward, which each listener may change.
using BeforeOfflineRewardEarnEventHandler = Event<float, double&>;

/// Pays, in one lump, what the generators that collect by themselves earned while the game was closed or in the
/// background: once when the scene has loaded, and at every resume.
class OfflineGeneratorsController final : public Tracked {
public:
    explicit OfflineGeneratorsController(GeneratorsModule& context);

    void Init();
    void Dispose();
    void EarnOfflineReward(bool fromPause);

    // These begin as the settings' at every setup; cards and rules improve them.
    float OfflineRewardMultiplier() const { return _offlineRewardMultiplier; }
    float MaxOfflineTime() const { return _maxOfflineTime; }
    void ImproveOfflineRewardMultiplier(float multiplier) { _offlineRewardMultiplier *= multiplier; }
    void ImproveOfflineTime(float increment) { _maxOfflineTime += increment; }

    // What the popup needs of the settings.
    float MinOfflineTime() const { return _settings.MinOfflineTime(); }
    float OfflineRewardVideoMultiplier() const { return _settings.OfflineRewardVideoMultiplier(); }
    CurrencyController* OfflineRewardMultiplierPurchaseCurrency() const {
        return _settings.OfflineRewardMultiplierPurchaseCurrency();
    }
    double OfflineRewardMultiplierPurchaseCost() const { return _settings.OfflineRewardMultiplierPurchaseCost(); }
    float OfflineRewardPurchaseMultiplier() const { return _settings.OfflineRewardPurchaseMultiplier(); }

    /// Before the offline multiplier is applied.
    BeforeOfflineRewardEarnEventHandler OnBeforeOfflineRewardEarn;
    /// With the whole time away, however long, and the reward that has just been paid.
    Event<float, double> OnOfflineRewardEarn;

private:
    void PauseManager_OnPauseChange(bool paused);
    double EarnedIn(float timeAway) const;

    GeneratorsModule& _context;
    const GeneratorsSettings& _settings;
    double _pauseTime;
    float _offlineRewardMultiplier;
    float _maxOfflineTime;
};

}
