#pragma once

#include "framework/core/update/UpdateManager.h"
#include "framework/production/economy/CurrencyModel.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

class EconomyModule;

/// One balance of the player. A frame's changes gather in a pending value, which is published once, in the late
/// update, so listeners hear one net change a frame. There is no floor: callers test what they can afford.
class CurrencyController final : public Asset, public ILateUpdatable {
public:
    static void Describe(Type<CurrencyController>& type);

    const std::string& Key() const { return _model->Key(); }
    CurrencyModel& Model() const { return *_model; }
    /// The economy that last set this currency up; null before any has.
    EconomyModule* Context() const { return _context; }

    /// The published balance.
    double Value() const { return _value; }
    /// The pending balance.
    double FrameCurrencyValue() const { return _frameCurrencyValue; }

    // Changing the pending balance. An amount that is not above 0 is ignored.
    void Add(double value);
    void Substract(double value);
    void Set(double value) { _frameCurrencyValue = value; }

    // Publishing ahead of the late update.
    void Sync();
    void SyncSilent() { _value = _frameCurrencyValue; }
    /// Back to the starting value.
    void Restart();

    // For the economy.
    void Setup(EconomyModule& context, double balance);
    void Init();
    void Dispose();

    /// Carries the change of the published balance.
    Event<double> OnChange;

private:
    void OnLateUpdate() override { Sync(); }

    CurrencyModel* _model = nullptr;
    EconomyModule* _context = nullptr;
    double _value = 0;
    double _frameCurrencyValue = 0;
};

}
