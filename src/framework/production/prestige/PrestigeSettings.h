#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/core/rules/IAction.h"
#include "framework/core/rules/IEquation.h"
#include "framework/production/economy/CurrencyPrice.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

/// How clients are won, what they are worth and what a prestige resets. Every equation's first variable is the number
/// of prestiges made.
class PrestigeSettings : public PersistenceSettings {
public:
    enum class EResetOnPrestige { None, Always, PrestigeWithoutResetPurchaseable };

    static void Describe(Type<PrestigeSettings>& type);

    CurrencyController* PrestigeCurrency() const { return _prestigeCurrency; }
    /// The currency whose spending earns the other.
    CurrencyController* ExchangeCurrency() const { return _exchangeCurrency; }

    /// The next prestige needs this many times what the last one had gathered.
    const IEquation& MinPrestigeFactorEquation() const { return *_minPrestigeFactorEquation; }
    const IEquation& Exchange2PrestigeCurrencyEquation() const { return *_exchange2PrestigeCurrencyEquation; }
    const IEquation& Prestige2ExchangeCurrencyEquation() const { return *_prestige2ExchangeCurrencyEquation; }
    /// All income is multiplied by this times the prestige currency held. It must not be 0.
    const IEquation& PrestigeCurrencyMultiplierFactorEquation() const {
        return *_prestigeCurrencyMultiplierFactorEquation;
    }

    const std::vector<std::shared_ptr<IAction>>& ResetProgressActions() const { return _resetProgressActions; }
    /// Whether a new game's first prestige neither resets anything nor pays what was gathered.
    bool FirstPrestigeHasNoProgress() const { return _firstPrestigeHasNoProgress; }

    // These describe an offer to keep progress, which the game does not make. The controller's own flag decides.
    EResetOnPrestige ResetProgressOnPrestige() const { return _resetProgressOnPrestige; }
    const std::optional<CurrencyPrice>& NoResetProgressOnPrestigePrice() const {
        return _noResetProgressOnPrestigePrice;
    }

private:
    std::shared_ptr<IEquation> _minPrestigeFactorEquation;
    std::shared_ptr<IEquation> _exchange2PrestigeCurrencyEquation;
    std::shared_ptr<IEquation> _prestige2ExchangeCurrencyEquation;
    std::shared_ptr<IEquation> _prestigeCurrencyMultiplierFactorEquation;
    EResetOnPrestige _resetProgressOnPrestige = EResetOnPrestige::Always;
    std::optional<CurrencyPrice> _noResetProgressOnPrestigePrice;
    std::vector<std::shared_ptr<IAction>> _resetProgressActions;
    bool _firstPrestigeHasNoProgress = false;
    CurrencyController* _prestigeCurrency = nullptr;
    CurrencyController* _exchangeCurrency = nullptr;
};

}
