#pragma once

#include "engine/core/Random.h"
#include "framework/core/rules/ICondition.h"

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
            if (!model->UnlockCondition())
                continue;
            const auto condition = model->UnlockCondition()->GetController();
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

    float TotalChances(Weight weight) const {
        float total = 0;
        for (TModel* model : Unlocked())
            total += (model->*weight)();
        return total;
    }

    /// Null when all are locked.
    TModel* Pick(Weight weight) const {
        const std::vector<TModel*> candidates = Unlocked();
        if (candidates.empty())
            return nullptr;
        float remaining = TotalChances(weight);
        const float draw = Random::Range(0.0f, remaining);
        for (TModel* model : candidates) {
            remaining -= (model->*weight)();
            if (draw >= remaining)
                return model;
        }
        return candidates.back();
    }

private:
    std::vector<TModel*> Unlocked() const {
        std::vector<TModel*> unlocked = _models;
        std::erase_if(unlocked, [this](TModel* model) { return _locked.contains(model); });
        return unlocked;
    }

    std::vector<TModel*> _models;
    std::map<TModel*, std::shared_ptr<IConditionController>> _locked;
};

}
