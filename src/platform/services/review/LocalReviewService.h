#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/ServiceFace.h"
#include "platform/services/review/IReviewService.h"

namespace com::Ostavel {

/// A row of stars to tap.
class ReviewSheet final : public ServiceFace {
public:
    static void Describe(Type<ReviewSheet>& type);

    /// Once, with the number of stars; 0 when it was closed.
    Event<int> OnEnd;

private:
    void Rate(int stars);
    void Back() override { Rate(0); }
};

/// The local service "review", which keeps the ratings in "review.log".
/// Faults: "throws", "request-fails", "launch-fails".
class LocalReviewService final : public IReviewService, public LocalService {
public:
    LocalReviewService() : LocalService("review", {"throws", "request-fails", "launch-fails"}) {}

    void RequestReviewFlow(Reply<EReviewError, ReviewInfo> reply) override;
    void LaunchReviewFlow(ReviewInfo info, Reply<EReviewError> reply) override;

private:
    int _nextTicket = 1;
};

}
