#pragma once

#include "framework/core/update/UpdateManager.h"
#include "framework/production/generators/Generator.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// Owns a scene's generators, runs their production every frame, and does what concerns them all at once.
class GeneratorsController final : public Tracked, public IUpdatable {
public:
    explicit GeneratorsController(GeneratorsModule& context);

    /// By index.
    const std::vector<std::unique_ptr<Generator>>& Generators() const { return _generators; }
    float MaxRate() const;
    float ConstantRate() const;

    // Income.
    double TotalPowerPerSecond() const;
    double GetTotalPowerPerSecond(bool discardTemporary) const;
    void SetPowerPerSecondDirty();

    // The upgrade step of every generator: fixed, as far as an amount goes towards the next milestone, or all it buys.
    void SetNextUpgradeLevels(std::uint32_t levels);
    void SetNextUpgradeLevelsAsMaxLevel(double softCurrency);
    void SetMaxUpgradeLevelsAsMaxLevel(double softCurrency);

    // Multipliers on every generator.
    void AddGlobalPowerMultiplier(double multiplier, bool isTemporary);
    void AddGlobalRateMultiplier(float multiplier, bool isTemporary);
    void AddGlobalUpgradeCostMultiplier(float multiplier, bool isTemporary);
    void SubstractGlobalPowerMultiplier(double divider, bool isTemporary);
    void SubstractGlobalRateMultiplier(float divider, bool isTemporary);
    void SubstractGlobalUpgradeCostMultiplier(float divider, bool isTemporary);

    // A lump of income worth some seconds, boosts included.
    double GetTimeJumpPower(float time) const;
    /// Pays it and returns it. The caller saves the economy.
    double TimeJump(float time);

    /// Takes every generator back to level 0, and saves.
    void Restart();

    // For the module, in this order.
    void SetData();
    void SetProgressionValues();
    void Init();
    /// The generators stay readable, for the scene objects that outlive the module by a frame.
    void Dispose();

    /// Raised for each change of a generator's rate or power.
    Event<> OnTotalPowerPerSecondChange;
    Event<> OnDispose;

private:
    void OnUpdate() override;
    double SumPowerPerSecond(bool discardTemporary) const;

    template <class Operation, class... Args>
    void ForEach(Operation operation, Args... args) const {
        for (const auto& generator : _generators)
            std::invoke(operation, *generator, args...);
    }

    GeneratorsModule& _context;
    std::vector<std::unique_ptr<Generator>> _generators;
    mutable std::optional<double> _totalPowerPerSecond;
};

}
