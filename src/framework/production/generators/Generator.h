#pragma once

#include "framework/production/generators/GeneratorModel.h"
#include "framework/production/generators/GeneratorsSaveData.h"
#include "framework/production/generators/Milestones.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

class GeneratorsSettings;

/// One shop at work. Each cycle of `Rate` seconds stores `Power` coins, which wait for the player unless the shop
/// collects by itself. Level 0 is a shop that has not been bought.
///
/// A shop that gets too fast to show runs on a fixed cycle instead, which pays in proportion.
class Generator final : public Tracked {
public:
    explicit Generator(GeneratorModel& model) : _model(model) {}

    GeneratorsModule& Context() const { return *_context; }
    GeneratorModel& Model() const { return _model; }
    int Index() const { return _index; }

    // Levels. One upgrade buys `NextUpgradeLevels` of them, always 1 at level 0.
    std::uint32_t Level() const { return _level; }
    /// A falling level raises neither OnLevelChange nor a milestone's event.
    void SetLevel(std::uint32_t level);
    std::uint32_t NextUpgradeLevels() const { return _level == 0 ? 1 : _nextUpgradeLevels; }
    void SetNextUpgradeLevels(std::uint32_t levels);
    double UpgradeCost() const { return _upgradeCost; }
    /// Pays without testing the balance.
    void Upgrade();
    /// How many levels an amount buys at the undiscounted price.
    std::uint32_t GetMaxUpgradeLevels(double softCurrency) const;
    /// The same, but no further than the next milestone.
    std::uint32_t GetNextUpgradeLevels(double softCurrency) const;

    // Speed, in seconds per cycle, now and after the next upgrade. The actual rate is the cycle that really runs.
    float Rate() const { return _rate; }
    float NextLevelRate() const { return _nextLevelRate; }
    bool RateNotOverflows() const { return RunsOnOwnTime(_rate); }
    bool NextLevelRateNotOverflows() const { return RunsOnOwnTime(_nextLevelRate); }
    float ActualRate() const { return CycleOf(_rate); }
    float ActualNextLevelRate() const { return CycleOf(_nextLevelRate); }

    // Income. Power is per cycle; what is temporary is a boost's share.
    double Power() const { return _power; }
    double NextLevelPower() const { return _nextLevelPower; }
    double PowerPerSecond() const { return _level == 0 ? 0 : _power / ActualRate(); }
    double GetPowerPerSecond(bool discardTemporary) const;
    double GetNextLevelPowerPerSecond(bool discardTemporary) const;
    /// What the whole cycles in a time away earn, without boosts; nothing unless the shop collects by itself.
    double GetTimeGeneration(float timeElapsed) const;

    // The cycle.
    float NextGenerationTimeLeft() const { return _nextGenerationTimeLeft; }
    void SetNextGenerationTimeLeft(float timeLeft);
    double CurrencyStored() const { return _currencyStored; }
    bool AutoCollect() const { return _autoCollect; }
    void Store();
    /// Pays what is stored and starts the next cycle.
    void Collect();

    // Milestones: the last reached, the next to reach, and the factor of all that the next upgrade passes.
    Milestone<float> CurrentRateMultiplier() const;
    Milestone<float> NextRateMultiplier() const;
    float NextLevelRateMultiplier() const;
    std::uint32_t RateMultiplierLevel() const { return CurrentRateMultiplier().level; }
    Milestone<double> CurrentPowerMultiplier() const;
    Milestone<double> NextPowerMultiplier() const;
    double NextLevelPowerMultiplier() const;
    std::uint32_t PowerMultiplierLevel() const { return CurrentPowerMultiplier().level; }

    // Multipliers: the shop's own milestones, and all that cards, expansions, boosts and the like have applied.
    double PowerMultiplier() const { return _powerMultiplier; }
    float RateMultiplier() const { return _rateMultiplier; }
    float UpgradeCostMultiplier() const { return _upgradeCostMultiplier; }
    void ImprovePowerMultiplier(double multiplier, bool isTemporary);
    void DecreasePowerMultiplier(double divider, bool isTemporary);
    // Nothing asks for a rate or a price without its temporary part, so these two do not keep it apart.
    void ImproveRateMultiplier(float multiplier, bool isTemporary);
    void DecreaseRateMultiplier(float divider, bool isTemporary);
    void ImproveUpgradeCostMultiplier(float multiplier, bool isTemporary);
    void DecreaseUpgradeCostMultiplier(float divider, bool isTemporary);

    // For the controller, in this order.
    void Setup(GeneratorsModule& context, int index);
    void SetData(const GeneratorData& data);
    void SetProgressionValues();
    void Init();
    /// Runs the cycle on; at most one ends in a call.
    void Produce(float seconds);
    void Restart();
    void Dispose();

    /// With the levels and their price, before anything is paid.
    Event<std::uint32_t, double> OnBeforeUpgrade;
    /// With the levels gained.
    Event<std::uint32_t> OnLevelChange;
    /// Not raised for a shop that already collects by itself at start-up.
    Event<Generator&> OnAutoCollect;
    // A level change passed a milestone.
    Event<> OnLevelPowerMultiplierChange;
    Event<> OnLevelRateMultiplierChange;
    // A factor came from outside.
    Event<> OnPowerMultiplierChange;
    Event<> OnRateMultiplierChange;
    Event<> OnUpgradeCostMultiplierChange;
    /// Not raised on the fixed cycle.
    Event<> OnNextCollectTimeChange;
    Event<> OnNextUpgradeLevelsChange;
    Event<double> OnCurrencyCollect;
    Event<> OnCurrencyStore;

private:
    const GeneratorsSettings& Settings() const;
    std::uint32_t NextLevel() const;
    bool RunsOnOwnTime(float rate) const;
    float CycleOf(float rate) const;

    // The formulas, for a level that lies `milestones` beyond those reached.
    float RateAt(std::uint32_t level, float milestones = 1) const;
    double PowerAt(std::uint32_t level, float rate, double milestones = 1) const;

    void SetRate(float rate);
    void SetPower(double power);
    void PlanNextUpgrade();
    void FitCycleTo(float rate);

    // Rescale the present values for a factor that the formulas already include.
    void MultiplyPower(double multiplier);
    void MultiplyRate(float multiplier);
    void MultiplyUpgradeCost(float multiplier);

    void WatchAutoCollect();
    void BeginAutoCollect();
    void DropAutoCollectCondition();
    void CatchUpCycle();
    void RevalueStored();
    void Hold(double amount);

    GeneratorsModule* _context = nullptr;
    GeneratorModel& _model;
    int _index = 0;

    std::uint32_t _level = 0;
    std::uint32_t _nextUpgradeLevels = 1;
    float _rate = 0;
    float _nextLevelRate = 0;
    double _power = 0;
    double _nextLevelPower = 0;
    double _upgradeCost = 0;

    float _rateMultiplier = 1;
    double _powerMultiplier = 1;
    double _powerTemporaryMultiplier = 1;
    float _upgradeCostMultiplier = 1;

    float _nextGenerationTimeLeft = 0;
    double _currencyStored = 0;
    /// What the cycle held at the last save had made; 0 when it held none, or the save does not say.
    double _storedAtSave = 0;
    bool _autoCollect = false;
    std::shared_ptr<IConditionController> _autoCollectConditionController;
};

}
