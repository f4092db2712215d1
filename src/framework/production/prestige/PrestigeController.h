#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

class PrestigeModule;

/// Gathers prestige currency from what the player spends, and pays it out in exchange for starting over. The currency
/// held multiplies all income, from the scene load that follows.
class PrestigeController : public Tracked {
public:
    explicit PrestigeController(PrestigeModule& context);
    void Init();
    void Dispose();

    /// It is -1 before a first prestige that has no progress.
    int PrestigesCount() const { return _prestigesCount; }

    // Multipliers on all income.
    double CurrentPrestigeMultiplier() const { return _currentPrestigeMultiplier; }
    /// The one that a prestige now would give.
    double PrestigeMultiplier() const;
    double PrestigeCurrencyMultiplierFactor() const;
    /// The amount that makes a multiplier of 1.
    double GetStartPrestigeCurrency() const { return 1 / PrestigeCurrencyMultiplierFactor(); }

    // Towards the next prestige.
    /// Gathered since the last one, and not yet paid.
    double CurrentPrestigeCurrency() const { return _currentPrestigeCurrency; }
    void SetCurrentPrestigeCurrency(double amount);
    double LastPrestigeCurrency() const { return _lastPrestigeCurrency; }
    double MinPrestigeCurrencyNeeded() const { return _minPrestigeCurrencyNeeded; }
    double PrestigeCurrencyLeft() const { return _minPrestigeCurrencyNeeded - _currentPrestigeCurrency; }
    /// What must still be spent, if it were spent all at once.
    double ExchangeCurrencyLeft() const;
    bool PrestigeAvailable() const { return _prestigeAvailable; }
    void SetPrestigeAvailable(bool available);

    // The prestige itself.
    /// Pays, resets and saves. The caller must then reload the scene.
    void Prestige();
    /// A debug aid: the same, after making up what is missing.
    void TestPrestige();
    void ImprovePrestigeRewardMultiplier(double multiplier) { _prestigeRewardMultiplier *= multiplier; }
    bool ResetProgressOnPrestige() const { return _resetProgressOnPrestige; }
    void SetResetProgressOnPrestige(bool reset) { _resetProgressOnPrestige = reset; }

    /// Not raised for a prestige that is available from the load on.
    Event<> OnPrestigeAvailable;
    Event<> OnPrestige;

private:
    void ExchangeCurrency_OnChange(double change);
    void StopEarning();
    double MultiplierFor(double prestigeCurrency) const {
        return prestigeCurrency * PrestigeCurrencyMultiplierFactor();
    }

    PrestigeModule& _context;
    double _lastPrestigeCurrency = 0;
    double _currentPrestigeCurrency = 0;
    double _currentPrestigeMultiplier = 1;
    double _minPrestigeCurrencyNeeded = 0;
    double _prestigeRewardMultiplier = 1;
    bool _prestigeAvailable = false;
    int _prestigesCount = 0;
    bool _resetProgressOnPrestige = true;
};

}
