#pragma once

#include "platform/services/Services.h"

namespace com::Ostavel {

enum class EReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

/// Lets the player rate the game without leaving it. The game never learns the rating.
class IReviewService {
public:
    /// Good for one launch.
    struct ReviewInfo {
        int ticket = 0;
    };

    virtual ~IReviewService() = default;

    /// May throw; `reply` is then not called.
    virtual void RequestReviewFlow(Reply<EReviewError, ReviewInfo> reply) = 0;
    /// Answers when the player is done.
    virtual void LaunchReviewFlow(ReviewInfo info, Reply<EReviewError> reply) = 0;
};

}
