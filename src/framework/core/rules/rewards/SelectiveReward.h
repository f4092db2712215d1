#pragma once

#include "framework/core/rules/ICondition.h"
#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework {

/// Gives one reward until a condition completes, and another from then on.
class SelectiveReward final : public IReward {
public:
    static void Describe(Type<SelectiveReward>& type);
    void OnBuilt() override;

    std::shared_ptr<IRewardController> GetController() const override;

private:
    friend class SelectiveRewardController;

    std::shared_ptr<ICondition> _selectCondition;
    std::shared_ptr<IReward> _completedReward;
    std::shared_ptr<IReward> _uncompletedReward;
};

/// Follows the condition from its creation.
class SelectiveRewardController final : public RewardControllerOf<SelectiveReward> {
public:
    explicit SelectiveRewardController(const SelectiveReward& reward);

    const std::shared_ptr<IReward>& SelectedReward() const;
    /// That of the last take; null before the first.
    const std::shared_ptr<IRewardController>& SelectedRewardController() const { return _selectedRewardController; }

    Event<> OnRewardChange;

private:
    void Give(float multiplier) override;
    void SelectCompleted();

    std::shared_ptr<IConditionController> _condition;
    bool _isCompleted = false;
    std::shared_ptr<IRewardController> _selectedRewardController;
};

}
