#pragma once

#include "framework/core/rules/ICondition.h"
#include "platform/services/review/IReviewService.h"

namespace com::Ostavel::HalcyraFramework::inline RateUs {

class RateUsModule;

/// Decides when the rating prompt may show, and runs the rating.
class RateUsController final : public Tracked {
public:
    /// From `Dislike` on, the player is never asked again.
    enum class ERateState { New = 0, Active = 10, Later = 30, Dislike = 80, Rated = 90, DontShowAnymore = 99 };

    explicit RateUsController(RateUsModule& context);

    /// Counts the session and, when enough have passed, waits for the show condition.
    void Init();
    void Dispose();

    ERateState RateState() const { return _rateState; }
    int SessionsWithoutPopUp() const { return _sessionsWithoutPopUp; }
    int TimesDisplayed() const { return _timesDisplayed; }

    // For the prompt. Each saves.
    void AddDisplay();
    /// Shows the review, or the store page when that fails. Either way the game counts as rated.
    void RateUs();
    void SetState(ERateState state);

    /// At most once in a session.
    Event<> OnCanShow;

private:
    void ShowCondition_OnComplete();
    void DropShowCondition();
    void LaunchReview(EReviewError error, IReviewService::ReviewInfo info);
    void EndReview(EReviewError error);
    void RateAtStorePage();

    RateUsModule& _context;
    std::shared_ptr<IConditionController> _showConditionController;
    ERateState _rateState;
    int _sessionsWithoutPopUp;
    int _timesDisplayed;
};

}
