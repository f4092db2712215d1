/*
 * Implements the conditions on days played and on paying, and the reward that removes the adverts.
 * Each condition is plain data that makes a controller on request, and the two controllers share a
 * template that holds back the first check until the game state module is initialized. The answers
 * come from GameStateManager's static state, but a controller still needs its module to be set, as
 * that shows whether the save has been merged. The reward writes to the same static state and then
 * saves it.
 */
#include "game/state/player/GameStateRules.h"

#include "engine/localization/Localization.h"
#include "game/state/player/GameStateModule.h"

namespace com::Ostavel::Mirefold {
namespace {

// Shared start of both controllers. A derived class supplies Check and names the event after which
// its answer may have changed.
template <class TCondition>
class GameStateConditionController : public YesNoControllerOf<TCondition> {
public:
    GameStateConditionController(const TCondition& condition, Event<>& followed)
        : YesNoControllerOf<TCondition>(condition), _followed(followed) {}

protected:
    // Also used inside each Check, so a condition without its module settles as not met instead of
    // reading the static defaults.
    bool HasModule() { return this->Require(this->Condition().GetGameStateModule(), "game state module"); }

private:
    bool OnStart() override {
        if (!HasModule())
            return false;
        GameStateModule& module = *this->Condition().GetGameStateModule();
        if (module.IsInitialized())
            return this->Check();
        // Before initialization the static values may not be ready to judge, so the check waits
        // for the module.
        this->WatchOnce(module.OnInitialize, [this] {
            // Watching comes first, so that a listener who stops this controller during the check has the last word.
            this->Watch(_followed, [this] { this->Check(); });
            // Once the condition is met, later raises of the followed event are of no more
            // interest.
            if (this->Check())
                this->StopWatching();
        });
        // Normally nothing has been checked by now, so this reports the condition as still open.
        return this->_completed;
    }

    Event<>& _followed;
};

class DaysPlayedConditionController final : public GameStateConditionController<DaysPlayedCondition> {
public:
    explicit DaysPlayedConditionController(const DaysPlayedCondition& condition)
        : GameStateConditionController(condition, GameStateManager::OnSessionChange) {}

    bool Check() override {
        // Once completed, the answer stays yes and the day count is not read again.
        return _completed || Settle(HasModule() && Condition().IsMetBy(GameStateManager::DaysPlayed()));
    }
    std::string_view DescriptionKey() const override { return Condition().DescriptionKey(); }
    std::string Description() const override { return Localization::Translate(DescriptionKey(), Condition().Days()); }
};

class IsAPayerConditionController final : public GameStateConditionController<IsAPayerCondition> {
public:
    explicit IsAPayerConditionController(const IsAPayerCondition& condition)
        : GameStateConditionController(condition, GameStateManager::OnBecomePayer) {}

    // Tests for equality, so a condition that asks for a non-payer is met while IsPayer is false.
    // Unlike the days condition it keeps no earlier yes: a check after the first purchase compares
    // anew.
    bool Check() override { return Settle(HasModule() && GameStateManager::IsPayer() == Condition().IsAPayer()); }
    std::string_view DescriptionKey() const override { return "Condition_Pay_Description"; }
    std::string Description() const override { return Localization::Translate(DescriptionKey()); }
};

}

void GameStateCondition::Describe(Type<GameStateCondition>& type) {
    type.Field("gameStateModule", &GameStateCondition::_gameStateModule);
}

void DaysPlayedCondition::Describe(Type<DaysPlayedCondition>& type) {
    type.Extends<GameStateCondition>().Field("days", &DaysPlayedCondition::_days);
}

std::shared_ptr<IConditionController> DaysPlayedCondition::GetController() const {
    // Each call makes a new controller. Progress lives there and not in the condition, so several
    // users of one condition do not share it.
    return std::make_shared<DaysPlayedConditionController>(*this);
}

void IsAPayerCondition::Describe(Type<IsAPayerCondition>& type) {
    type.Extends<GameStateCondition>().Field("isAPayer", &IsAPayerCondition::_isAPayer);
}

std::shared_ptr<IConditionController> IsAPayerCondition::GetController() const {
    return std::make_shared<IsAPayerConditionController>(*this);
}

void IsAPayerConditionConfig::Describe(Type<IsAPayerConditionConfig>& type) {
    type.Field("gameStateModule", &IsAPayerConditionConfig::gameStateModule);
}

std::shared_ptr<IsAPayerCondition> IsAPayerConditionConfig::Get() const {
    // Only the module is carried over, so whether a payer is wanted stays at the condition's own
    // default.
    auto condition = std::make_shared<IsAPayerCondition>();
    condition->_gameStateModule = gameStateModule;
    return condition;
}

void RemoveAdsReward::Describe(Type<RemoveAdsReward>& type) {
    type.Field("gameStateModule", &RemoveAdsReward::_gameStateModule);
}

std::shared_ptr<IRewardController> RemoveAdsReward::GetController() const {
    return std::make_shared<RemoveAdsRewardController>(*this);
}

void RemoveAdsRewardController::Give(float) {
    // The amount is ignored, since adverts are either on or off. The flag is set before the save
    // so that the save includes it, and it holds for this run even when there is no module to save
    // with. The player does not become a payer by this.
    GameStateManager::SetNoAds(true);
    GameStateModule* module = Reward().GetGameStateModule();
    // Saves at once, so the reward does not depend on a later pause or scene change to be written.
    if (Require(module, "game state module") && module->HasPersistence())
        module->Persistence().Save();
}

}
