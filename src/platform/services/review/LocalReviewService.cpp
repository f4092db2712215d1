/*
 * A review takes two steps joined by a ticket: a request hands out the current number, and a
 * launch accepts only that number and moves it on before the sheet opens.
 */
#include "platform/services/review/LocalReviewService.h"

namespace com::Ostavel {

using enum EReviewError;

void ReviewSheet::Describe(Type<ReviewSheet>& type) {
    type.Extends<Behaviour>().Action("Rate", &ReviewSheet::Rate).Action("Close", &ReviewSheet::Back);
}

void ReviewSheet::Rate(int stars) {
    if (Dismiss())
        OnEnd.Raise(stars);
}

void LocalReviewService::RequestReviewFlow(Reply<EReviewError, ReviewInfo> reply) {
    if (Has("throws"))
        throw std::runtime_error("the review service could not be reached");
    if (Has("request-fails") || IsOffline())
        Answer(reply, ErrorRequestingFlow, {});
    else
        Answer(reply, NoError, {_nextTicket});
}

void LocalReviewService::LaunchReviewFlow(ReviewInfo info, Reply<EReviewError> reply) {
    if (info.ticket != _nextTicket || Has("launch-fails") || IsOffline())
        return Answer(reply, ErrorLaunchingFlow);
    // Requests made before a launch share a ticket: two of them both get 1, the first launch makes
    // it 2, and the second is then refused.
    ++_nextTicket;
    ServiceFace::Open<ReviewSheet>("services/review/ReviewSheet").OnEnd.Subscribe(this, [this, reply](int stars) {
        // Closing arrives as 0 stars and still answers NoError, so the caller cannot tell it from
        // a rating.
        Record(stars > 0 ? std::to_string(stars) + " of 5" : "closed");
        Answer(reply, NoError);
    });
}

}
