/*
 * Keeps a list of models and a map of those still locked, each with its running condition. Arm
 * fills both, a completed condition takes its model out of the map, and picks and totals consider
 * only the models not in it. The pool keeps plain pointers, so the models must outlive it.
 */
#pragma once

#include "framework/core/rules/ICondition.h"
#include "framework/core/rules/rewards/RandomHelper.h"

namespace com::Ostavel::HalcyraFramework {

/// Models to pick from by weight, each of which takes part once its `UnlockCondition()` is met.
template <class TModel>
class UnlockPool : public Tracked {
public:
    using Weight = float (TModel::*)() const;

    /// Starts the models' conditions.
    void Arm(const std::vector<TModel*>& models) {
        _models = models;
        for (TModel* model : models) {
            // A model without a condition takes part from the start.
            if (!model->UnlockCondition())
                continue;
            const auto condition = model->UnlockCondition()->GetController();
            // A condition already met at its start is disposed of at once, and its model never
            // enters the map.
            if (condition->Start()) {
                condition->Dispose();
                continue;
            }
            _locked[model] = condition;
            condition->OnComplete.SubscribeOnce(this, [this, model] { _locked.erase(model); });
        }
    }

    void Dispose() {
        for (const auto& [model, condition] : _locked)
            condition->Dispose();
    }

    float TotalChances(Weight weight) const { return RandomHelper::GetTotalChances(Candidates(weight)); }

    /// Null when all are locked.
    TModel* Pick(Weight weight) const {
        const auto candidates = Candidates(weight);
        const auto* picked = RandomHelper::PickWithChances(candidates);
        // The picked entry lies in the local list, so the model pointer is taken out of it before
        // the list is gone.
        return picked ? picked->first : nullptr;
    }

private:
    // Built anew for each call, so unlocks and changed weights count at once. With weights 1, 3
    // and 6 and the last model locked, the list holds 1 and 3.
    std::vector<std::pair<TModel*, float>> Candidates(Weight weight) const {
        std::vector<std::pair<TModel*, float>> candidates;
        for (TModel* model : _models) {
            if (!_locked.contains(model))
                candidates.emplace_back(model, (model->*weight)());
        }
        return candidates;
    }

    std::vector<TModel*> _models;
    std::map<TModel*, std::shared_ptr<IConditionController>> _locked;
};

}
