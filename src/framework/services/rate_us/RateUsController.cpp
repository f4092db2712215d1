/*
 * Runs the rating prompt on three saved values: a state, the sessions counted since the last
 * display, and the number of displays. Init may start a show condition, whose completion raises
 * OnCanShow when the device is online. The rating itself passes through two callbacks of the
 * review service, and an error in either leads to the store page.
 */
#include "framework/services/rate_us/RateUsController.h"

#include "engine/core/Math.h"
#include "framework/core/log/Log.h"
#include "framework/services/rate_us/RateUsModule.h"
#include "platform/device/Device.h"

namespace com::Ostavel::HalcyraFramework::inline RateUs {

using enum RateUsController::ERateState;

RateUsController::RateUsController(RateUsModule& context) : _context(context) {
    const RateUsSaveData& saved = context.Persistence().Data();
    const RateUsSettings& settings = context.Settings();
    // Holds in every session until a display is counted. With 3 sessions needed, the count then
    // starts at 3, so the check in Init passes at once.
    const bool skipsWait = settings.showInFirstSession && saved.timesDisplayed == 0;
    _rateState = saved.rateState;
    _timesDisplayed = saved.timesDisplayed;
    _sessionsWithoutPopUp = skipsWait ? settings.sessionsWithoutPopupNeeded : saved.sessionsWithoutPopUp;
}

void RateUsController::Init() {
    if (_rateState >= Dislike)
        return;
    const RateUsSettings& settings = _context.Settings();
    // Compared before this session is counted: with 3 needed and 0 saved, three sessions store 1,
    // 2 and 3, and the condition first starts in the fourth.
    if (_sessionsWithoutPopUp >= settings.sessionsWithoutPopupNeeded && settings.showCondition) {
        _showConditionController = settings.showCondition->GetController();
        // Started before the subscription, so a completion raised inside Start is not heard.
        _showConditionController->Start();
        _showConditionController->OnComplete.Subscribe(this, &RateUsController::ShowCondition_OnComplete);
    }
    _sessionsWithoutPopUp = SaturatingAdd(_sessionsWithoutPopUp, 1);
    _context.Persistence().SaveAsync();
}

void RateUsController::Dispose() {
    DropShowCondition();
    OnCanShow.Clear();
}

void RateUsController::AddDisplay() {
    _sessionsWithoutPopUp = 0;
    _timesDisplayed = SaturatingAdd(_timesDisplayed, 1);
    const int limit = _context.Settings().maxDisplays;
    // The limit is tested first. With a limit of 2, the first display turns New into Active and
    // the second gives DontShowAnymore; a limit of 0 never ends the prompt.
    SetState(limit > 0 && _timesDisplayed >= limit ? DontShowAnymore : _rateState == New ? Active : _rateState);
}

void RateUsController::RateUs() {
    try {
        Services::Get<IReviewService>().RequestReviewFlow({this, &RateUsController::LaunchReview});
    } catch (const std::exception& error) {
        Log::Exception(error);
        RateAtStorePage();
    }
}

void RateUsController::SetState(ERateState state) {
    _rateState = state;
    _context.Persistence().SaveAsync();
}

void RateUsController::ShowCondition_OnComplete() {
    if (!Device::IsInternetReachable())
        return _showConditionController->Reset();
    DropShowCondition();
    _context.Persistence().SaveAsync();
    OnCanShow.Raise();
}

void RateUsController::DropShowCondition() {
    // The member is emptied before Dispose runs, so a repeated call finds nothing to dispose.
    if (const auto controller = std::exchange(_showConditionController, nullptr))
        controller->Dispose();
}

void RateUsController::LaunchReview(EReviewError error, IReviewService::ReviewInfo info) {
    if (error == EReviewError::NoError)
        return Services::Get<IReviewService>().LaunchReviewFlow(info, {this, &RateUsController::EndReview});
    Log::Event("Error requesting info for in-app review: {0}", NameOf(error));
    RateAtStorePage();
}

void RateUsController::EndReview(EReviewError error) {
    if (error == EReviewError::NoError)
        return SetState(Rated);
    Log::Event("Error showing in-app review: {0}", NameOf(error));
    RateAtStorePage();
}

void RateUsController::RateAtStorePage() {
    Device::OpenUrl(_context.Settings().androidRateUsUrl);
    SetState(Rated);
}

}
