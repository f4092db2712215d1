#pragma once

#include "framework/core/objects/Behaviours.h"
#include "framework/production/expansions/Expansion.h"
#include "framework/production/generators/Generator.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

class GeneratorsExpansionsModule;

/// One shop's track of expansions, on the root of its scenery. Levels allow a step, the player builds it, and each
/// built step leaves a reward to claim. What is built survives a prestige, though the levels do not.
class GeneratorExpansionsController : public SerializedWorldBehaviour {
public:
    /// `expansions` is a map from 0 upwards, so that one template can hold the figures and another add the scenery.
    static void Describe(Type<GeneratorExpansionsController>& type);

    // For the module.
    void Setup(GeneratorsExpansionsModule& context, Generator& generator);
    void Init();

    GeneratorsExpansionsModule& Context() const { return *_context; }
    Generator& GetGenerator() const { return *_generator; }
    const std::vector<Expansion>& Expansions() const { return _expansions; }
    const Prefab& PrefabPreview() const { return _prefabPreview; }

    // Building. Both indexes begin at -1; expansion 0 is the opened shop.
    /// It stands still while an allowed step is unbuilt, and then until the next level change.
    int AllowedExpansionIndex() const { return _allowedExpansionIndex; }
    int CurrentExpansionIndex() const { return _currentExpansionIndex; }
    bool CanExpand() const { return _currentExpansionIndex < _allowedExpansionIndex; }
    void Open();
    void Expand();

    // Revealing the current step's scenery, in this order.
    void PrepareExpandComponents();
    void ExpandComponents();

    // Rewards, which are claimed in order.
    int CurrentRewardIndex() const { return _currentRewardIndex; }
    bool CanClaimReward() const { return _canClaimReward; }
    static bool CanClaimSomeReward() { return _canClaimSomeRewardCount > 0; }
    /// The amount paid; 0 when there is nothing to claim.
    double ClaimReward();

    /// True when building becomes possible, false when the track has caught up.
    Event<bool> OnCanExpandChange;
    Event<> OnCurrentRewardChange;
    static inline Event<bool> OnCanClaimSomeRewardChange;
    static inline Event<GeneratorExpansionsController&> OnCanClaimRewardChange;
    static inline Event<GeneratorExpansionsController&, const Expansion&> OnClaimReward;

protected:
    void OnDestroy() override;

private:
    void ReadExpansions(const std::map<int, Expansion>& expansions);
    int LastIndex() const { return static_cast<int>(_expansions.size()) - 1; }
    bool IsAllowed(int index) const;
    bool IsShown(const IExpansionComponent* component) const;
    void Generator_OnLevelChange();
    void BuildUpTo(int index);
    void AnnounceIfCaughtUp();
    void UpdateCanClaimReward();

    static inline int _canClaimSomeRewardCount = 0;

    std::vector<Expansion> _expansions;
    /// Whether each step also shows what the steps before it list.
    bool _cumulative = false;
    Prefab _prefabPreview;

    GeneratorsExpansionsModule* _context = nullptr;
    Handle<Generator> _generator;
    std::vector<Handle<IExpansionComponent>> _expansionsComponents;
    int _allowedExpansionIndex = -1;
    int _currentExpansionIndex = -1;
    int _currentRewardIndex = 0;
    bool _canClaimReward = false;
};

}
