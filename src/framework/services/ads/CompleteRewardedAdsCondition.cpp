/*
 * Counts rewarded videos by listening to the static close event that the active provider raises.
 * The condition asset creates the controller, which begins to listen once the ads module is
 * initialized.
 */
#include "framework/services/ads/CompleteRewardedAdsCondition.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {
namespace {

class CompleteRewardedAdsConditionController final : public CountingControllerOf<CompleteRewardedAdsCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override { return "Condition_CompleteRewardedAds_Description"; }
    std::string Description() const override { return {}; }

private:
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }

    void Attach() override {
        WhenInitialized(Condition().GetAdsModule(), [this] {
            Watch(IAdsProvider::OnRewardedAdClose, [this](bool rewarded) {
                // Closes of true, false and true add 2: a video left early does not count. A
                // simulated close that raises true counts like a real one.
                if (rewarded)
                    Add(1);
            });
        });
    }
};

}

void CompleteRewardedAdsCondition::Describe(Type<CompleteRewardedAdsCondition>& type) {
    // The equation is a member of the base class, stored here under a field name of its own.
    type.Field("adsModule", &CompleteRewardedAdsCondition::_adsModule)
        .Field("adsNeededEquation", &CompleteRewardedAdsCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> CompleteRewardedAdsCondition::CreateController() const {
    return std::make_shared<CompleteRewardedAdsConditionController>(*this);
}

}
