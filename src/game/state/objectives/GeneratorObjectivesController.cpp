/*
 * Follows one chain with two indices, the highest objective reached and the next reward to claim;
 * a reward can be claimed while the first is not below the second. A level change starts a delayed
 * check, which refreshes the values, moves the reached index up and saves. A claim pays, raises
 * its event and moves the reward index on. A static count of the chains with a claimable reward is
 * shared by all of them.
 */
#include "game/state/objectives/GeneratorObjectivesController.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/update/PauseManager.h"
#include "game/state/objectives/ObjectivesModule.h"

namespace com::Ostavel::Mirefold {
namespace {

// Index 4 looks up "GeneratorObjectives_4", and null looks up "GeneratorObjectives_All". A missing
// chain gives a static empty one, so the reference that the controller keeps stays valid.
const GeneratorObjectives& ChainOf(const Generator* generator) {
    const std::string name = "GeneratorObjectives_" + (generator ? std::to_string(generator->Index()) : "All");
    if (auto* chain = Resources::Find<GeneratorObjectives>(name)) {
        chain->NumberObjectives();
        return *chain;
    }
    Log::Error("There is no chain of objectives named {0}", name);
    static const GeneratorObjectives empty;
    return empty;
}

}

GeneratorObjectivesController::GeneratorObjectivesController(Generator* generator, ObjectivesModule& context)
    : _context(context), _generator(generator), _model(ChainOf(generator)) {}

void GeneratorObjectivesController::Setup(const GeneratorObjectivesData& data) {
    // For a chain of five, the reward index runs from 0 to 5 and the objective index from -1 to 4.
    // Saved values of 7 and 9 become 5 and 4, with nothing to claim.
    _currentRewardIndex = std::clamp(data.CurrentRewardIndex, 0, _model.Count());
    _currentObjectiveIndex = std::clamp(data.CurrentObjectiveIndex, -1, _model.Count() - 1);
    _canClaimReward = _currentObjectiveIndex >= _currentRewardIndex;
    // Counted by hand, because the flag was set without SetCanClaimReward. Dispose takes it off
    // again.
    if (_canClaimReward)
        ++_canClaimSomeRewardCount;
    if (_currentRewardIndex < _model.Count())
        _currentObjectiveReward = &_model.Objectives()[_currentRewardIndex];
    SetGeneratorObjectiveValues();
}

void GeneratorObjectivesController::Init() {
    // Catches objectives that the present levels already meet, without waiting for a level change.
    CheckObjectives();
    for (const auto& generator : _context.Generators().Controller().Generators()) {
        if (!_generator || _generator == generator.get())
            generator->OnLevelChange.Subscribe(&*_running, [this] { Generator_OnLevelChange(); });
    }
    PauseManager::Instance()->OnPauseChange.Subscribe(&*_running,
                                                      [this](bool pause) { PauseManager_OnPauseChange(pause); });
}

void GeneratorObjectivesController::Dispose() {
    // The test of _running keeps a second Dispose from lowering the shared count again.
    if (_running && _canClaimReward)
        --_canClaimSomeRewardCount;
    _running.reset();
    _check.Kill();
}

void GeneratorObjectivesController::Generator_OnLevelChange() {
    // Each change restarts the wait, so a quick run of level-ups ends in a single check.
    _check.Kill();
    _check = Routines::After(this, CHECK_TIME, [this] { CheckObjectives(); });
}

void GeneratorObjectivesController::PauseManager_OnPauseChange(bool pause) {
    // Set before the check below, so that a check brought forward by the pause saves directly
    // instead of later.
    _saveAsync = !pause;
    if (pause && _check.IsRunning()) {
        _check.Kill();
        CheckObjectives();
    }
}

void GeneratorObjectivesController::CheckObjectives() {
    // Must come first, as the next step compares against the level that it reads.
    SetGeneratorObjectiveValues();
    SetNextGeneratorObjective();
}

void GeneratorObjectivesController::SetGeneratorObjectiveValues() {
    if (_generator) {
        _currentLevel = _generator->Level();
        if (_currentObjectiveReward) {
            _currentValue = _currentLevel;
            _objectiveValue = _currentObjectiveReward->RequiredGeneratorLevel();
        }
        return;
    }

    const auto& generators = _context.Generators().Controller().Generators();
    // The chain of all generators moves at the pace of the lowest. With levels 3, 7 and 12 and a
    // required level of 5, the level is 3 and the progress shown is 2 of 3.
    _currentLevel = generators.empty() ? 0 : (*std::ranges::min_element(generators, {}, &Generator::Level))->Level();
    _objectiveValue = static_cast<std::uint32_t>(generators.size());
    if (_currentObjectiveReward) {
        _currentValue = static_cast<std::uint32_t>(std::ranges::count_if(generators, [this](const auto& generator) {
            return generator->Level() >= _currentObjectiveReward->RequiredGeneratorLevel();
        }));
    }
}

void GeneratorObjectivesController::SetNextGeneratorObjective() {
    // Starts from the index already reached, so a fallen level never lowers it. One check can pass
    // several objectives: with levels 10, 25 and 50 required, level 30 moves the index from -1 to
    // 1.
    int reached = _currentObjectiveIndex;
    while (reached + 1 < _model.Count() && _currentLevel >= _model.Objectives()[reached + 1].RequiredGeneratorLevel())
        ++reached;
    if (std::exchange(_currentObjectiveIndex, reached) == reached)
        return;

    SetCanClaimReward(reached >= _currentRewardIndex);
    if (_saveAsync)
        _context.SaveAsync();
    else
        _context.Persistence().Save();
}

void GeneratorObjectivesController::SetCanClaimReward(bool canClaim) {
    if (std::exchange(_canClaimReward, canClaim) == canClaim)
        return;
    OnCanClaimRewardChange.Raise(*this);
    // After Dispose the chain is no longer in the shared count, so a late change must not touch
    // it.
    if (!_running)
        return;
    const bool couldClaimSome = CanClaimSomeReward();
    _canClaimSomeRewardCount += canClaim ? 1 : -1;
    // Raised only when the count leaves or reaches zero; going from one claimable chain to two is
    // silent.
    if (CanClaimSomeReward() != couldClaimSome)
        OnCanClaimSomeRewardChange.Raise(CanClaimSomeReward());
}

void GeneratorObjectivesController::ClaimReward() {
    // The gems and the claim land together, or wait together.
    SaveTransaction claim;
    Pay();
    // Raised before the move, while the current reward is still the one just paid.
    OnHardCurrencyRewardClaim.Raise(*this, *_currentObjectiveReward);
    MoveToNextReward();
}

void GeneratorObjectivesController::ClaimReward(OpenedPack& opened) {
    SaveTransaction claim;
    opened = Pay();
    OnCardsPackRewardClaim.Raise(*this, *_currentObjectiveReward, opened.cards);
    MoveToNextReward();
}

OpenedPack GeneratorObjectivesController::Pay() const {
    // Once all rewards are claimed the index equals the chain's length, and at throws.
    return _model.Objectives().at(_currentRewardIndex).Pay(_context.RewardCurrency(), _context.CardsPacks());
}

void GeneratorObjectivesController::MoveToNextReward() {
    if (++_currentRewardIndex < _model.Count()) {
        _currentObjectiveReward = &_model.Objectives()[_currentRewardIndex];
        // The values depend on the required level of the new reward, so the pointer is moved
        // first.
        SetGeneratorObjectiveValues();
    }
    // With objective 3 reached, moving from reward 1 to 2 leaves the flag set and raises no
    // change. After the last reward the index lies past every objective, which clears it.
    SetCanClaimReward(_currentObjectiveIndex >= _currentRewardIndex);
    OnCurrentRewardChange.Raise();
    _context.SaveAsync();
}

}
