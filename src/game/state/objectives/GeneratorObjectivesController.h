#pragma once

#include "engine/core/Routines.h"
#include "framework/production/generators/Generator.h"
#include "game/state/objectives/GeneratorObjectives.h"

namespace com::Ostavel::Mirefold {

class ObjectivesModule;

/// What is saved of one chain.
struct GeneratorObjectivesData {
    int CurrentRewardIndex = 0;
    int CurrentObjectiveIndex = -1;

    auto Fields() { return std::tie(CurrentRewardIndex, CurrentObjectiveIndex); }
};

/// The player's way along one chain of objectives: how far the levels have come, and how far the rewards have been
/// claimed. Neither ever goes back, so a prestige pays nothing twice.
class GeneratorObjectivesController final : public Tracked {
public:
    /// The seconds from the last level change to the check.
    static constexpr float CHECK_TIME = 1;

    ObjectivesModule& Context() const { return _context; }
    /// Null for the chain that counts a level once every generator has it.
    Generator* GetGenerator() const { return _generator; }
    /// Empty when the chain's asset is missing.
    const GeneratorObjectives& Model() const { return _model; }

    /// The highest objective reached; -1 for none.
    int CurrentObjectiveIndex() const { return _currentObjectiveIndex; }
    /// The next reward to claim; the chain's length once all are claimed.
    int CurrentRewardIndex() const { return _currentRewardIndex; }
    /// The objective with that reward. It stays the last one after the last claim, and is null from the next load on.
    const Objective* CurrentObjectiveReward() const { return _currentObjectiveReward; }

    // The progress to show: levels, or for the chain of all generators how many of them have the level.
    std::uint32_t CurrentValue() const { return _currentValue; }
    std::uint32_t ObjectiveValue() const { return _objectiveValue; }

    // Claiming. The caller tests `CanClaimReward` first.
    bool CanClaimReward() const { return _canClaimReward; }
    static bool CanClaimSomeReward() { return _canClaimSomeRewardCount > 0; }
    void ClaimReward();
    /// For a pack, whose cards the caller shows. `opened` is left empty for a currency.
    void ClaimReward(OpenedPack& opened);

    // For the controller of all chains, in this order.
    GeneratorObjectivesController(Generator* generator, ObjectivesModule& context);
    void Setup(const GeneratorObjectivesData& data);
    void Init();
    void Dispose();

    // Each form of the claim raises its own event, whatever the reward is.
    static inline Event<GeneratorObjectivesController&, const Objective&> OnHardCurrencyRewardClaim;
    static inline Event<GeneratorObjectivesController&, const Objective&, const CardQuantities&> OnCardsPackRewardClaim;
    /// Not raised for what a scene's loading restores.
    static inline Event<bool> OnCanClaimSomeRewardChange;
    Event<GeneratorObjectivesController&> OnCanClaimRewardChange;
    Event<> OnCurrentRewardChange;

private:
    void Generator_OnLevelChange();
    void PauseManager_OnPauseChange(bool pause);
    void CheckObjectives();
    void SetGeneratorObjectiveValues();
    void SetNextGeneratorObjective();
    void SetCanClaimReward(bool canClaim);
    OpenedPack Pay() const;
    void MoveToNextReward();

    static inline int _canClaimSomeRewardCount = 0;

    ObjectivesModule& _context;
    Handle<Generator> _generator;
    const GeneratorObjectives& _model;
    int _currentObjectiveIndex = -1;
    int _currentRewardIndex = 0;
    const Objective* _currentObjectiveReward = nullptr;
    /// The generator's level, or the lowest of all.
    std::uint32_t _currentLevel = 0;
    std::uint32_t _currentValue = 0;
    std::uint32_t _objectiveValue = 0;
    bool _canClaimReward = false;
    bool _saveAsync = true;
    RoutineHandle _check;
    /// Owns the subscriptions, so that ending them leaves the screens' handles to this chain alone.
    std::optional<Tracked> _running{std::in_place};
};

}
