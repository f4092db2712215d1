#pragma once

#include "framework/core/modules/TutorialModule.h"
#include "framework/core/persistence/PersistentModule.h"
#include "framework/core/rules/ICondition.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class DailyMissionModel;
class GameStateModule;
class GuidedChallengesModule;

/// One goal of the chain, and what it pays.
class ChallengeModel final : public Asset {
public:
    static void Describe(Type<ChallengeModel>& type);

    const std::string& Key() const { return AssetName(); }
    const ICondition& CompleteCondition() const { return *_completeCondition; }
    CurrencyController& RewardCurrency() const { return *_rewardCurrency; }
    double RewardValue() const { return _rewardValue; }
    /// Whether both ask for the same kind of thing.
    bool IsNotCompatibleWith(const DailyMissionModel& mission) const;

private:
    std::shared_ptr<ICondition> _completeCondition;
    CurrencyController* _rewardCurrency = nullptr;
    double _rewardValue = 0;
};

struct GuidedChallengesSettings final : PersistenceSettings {
    static void Describe(Type<GuidedChallengesSettings>& type);

    std::vector<ChallengeModel*> challenges;
};

struct GuidedChallengesSaveData {
    bool isComplete = false;
    int currentChallengeIndex = 0;
    double currentChallengeCompleteValue = 0;
    double currentChallengeProgress = 0;

    auto Fields() {
        return std::tie(isComplete, currentChallengeIndex, currentChallengeCompleteValue, currentChallengeProgress);
    }
    void Fill(const GuidedChallengesModule& module);
};

/// Runs the current challenge, and moves on when its reward is claimed.
class GuidedChallengesController final : public Tracked {
public:
    explicit GuidedChallengesController(GuidedChallengesModule& context) : _context(context) {}

    // For the module.
    void Setup(const GuidedChallengesSaveData& data);
    void Init();
    void Dispose();

    int CurrentIndex() const { return _currentIndex; }
    /// There is none after the last claim.
    ChallengeModel& CurrentChallenge() const;
    const std::shared_ptr<IConditionController>& CurrentChallengeCompleteCondition() const { return _condition; }
    bool HasChallenge() const { return _condition != nullptr; }

    bool CanClaimReward() const { return _canClaimReward; }
    /// The caller tests CanClaimReward first.
    void ClaimReward();

    Event<> OnProgress;
    Event<> OnCanClaimRewardChange;
    Event<> OnChallengeChange;
    static inline Event<ChallengeModel&> OnClaimReward;

private:
    bool IsPastTheEnd() const;
    void Listen();
    void EndChallenge();
    void NextChallenge();
    void RegisterStep(std::string_view suffix) const;

    GuidedChallengesModule& _context;
    int _currentIndex = 0;
    std::shared_ptr<IConditionController> _condition;
    bool _canClaimReward = false;
};

using GuidedChallengesPersistenceManager = PersistenceManager<GuidedChallengesModule, GuidedChallengesSaveData>;

/// The chain of goals that leads a new player from the first upgrade to the first tap event.
class GuidedChallengesModule final
    : public PersistentModule<GuidedChallengesSettings, GuidedChallengesPersistenceManager, TutorialModule> {
public:
    static void Describe(Type<GuidedChallengesModule>& type);

    GameStateModule& GameState() const { return *_gameState; }
    /// A chain that was complete at load has none.
    GuidedChallengesController& Controller() const { return *Handle<GuidedChallengesController>(_controller.get()); }

    void Complete() override;

private:
    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;

    GameStateModule* _gameState = nullptr;
    std::unique_ptr<GuidedChallengesController> _controller;
};

}
