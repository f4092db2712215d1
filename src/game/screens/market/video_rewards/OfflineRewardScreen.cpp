/*
 * Shows what was earned during an absence and settles it with the currency counter. The view fills
 * the screen as soon as the earning is reported, but shows it only when the screen stack is empty.
 * The panel's arrival starts a count along the slider, whose end offers the video and, after a
 * delay, the close. Each rewarded video adds its extra to the balance and raises the stored
 * reward, and one burst at closing sends that whole sum to the counter. The _hasBurst flag keeps
 * the burst from happening twice.
 */
#include "game/screens/market/video_rewards/OfflineRewardScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/core/log/Log.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/market/TouchPoint.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "kit/screens/ScreenTransition.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {

void OfflineRewardScreen::Describe(Type<OfflineRewardScreen>& type) {
    type.Extends<VideoRewardScreen>()
        .Field("offlineTimeSlider", &OfflineRewardScreen::_offlineTimeSlider)
        .Field("offlineTimeMaxFill", &OfflineRewardScreen::_offlineTimeMaxFill)
        .Field("offlineTimeText", &OfflineRewardScreen::_offlineTimeText)
        .Field("offlineMaxTimeText", &OfflineRewardScreen::_offlineMaxTimeText)
        .Field("watchVideoButtonTitleText", &OfflineRewardScreen::_watchVideoButtonTitleText);
}

OfflineRewardView& OfflineRewardScreen::Context() const {
    return static_cast<OfflineRewardView&>(GetView());
}

void OfflineRewardScreen::Setup(double offlineTime, double offlineReward) {
    _offlineTime = offlineTime;
    _offlineReward = offlineReward;
    // The longest time comes from the view's module, so the screen needs its view before Setup is
    // called.
    const float maxTime = Context().GetGeneratorsModule().Offline().MaxOfflineTime();
    _offlineMaxTimeText->SetText(Localization::Translate("OfflineReward_Max", TimeFormatHelper::FormatAsTime(maxTime)));
}

void OfflineRewardScreen::Hide() {
    // After a burst the screen stays up for another 0.1 seconds. Without the flag, a second call
    // in that time would send the same reward to the counter again.
    if (!IsVisible() || IsWatchingVideo() || _hasBurst)
        return;
    // Stops the count, or the pop-in that follows it. Otherwise FinishCount could still offer the
    // video on a popup that is closing.
    _counting.Kill();
    DisableButtons();
    BurstFrom(TouchPointOr(_rewardText));
    // The base Hide is named outright, since a call to this class's own Hide would return at the
    // _hasBurst check.
    Routines::After(this, 0.1, [this] { VideoRewardScreen::Hide(); });
}

void OfflineRewardScreen::Back() {
    IsCloseAllowed() ? Hide() : GameAudioController::Instance()->PlayWarningSound();
}

void OfflineRewardScreen::OnSetup() {
    SetUpVideo(Context().GetAdView());
}

void OfflineRewardScreen::OnShowStart() {
    GeneratorsModule& generators = Context().GetGeneratorsModule();
    _rewardText->SetColor(generators.CollectCurrency()->Model().GetColor());
    WriteVideoMultiplier(generators.Offline().OfflineRewardVideoMultiplier());
    // Out of sight until the count is done: FinishCount offers the video and pops the button in.
    _watchVideoButton->SetActive(false);
    _offlineTimeSlider->SetValue(0);
    WriteCount();
}

void OfflineRewardScreen::OnPanelArrive() {
    // A Hide that came before the panel arrived has already sent the reward, so no count is
    // started.
    if (_hasBurst)
        return;
    // Two hours away with a limit of eight gives 0.25, so the slider stops a quarter of the way
    // along after one second.
    const auto share = static_cast<float>(_offlineTime / Context().GetGeneratorsModule().Offline().MaxOfflineTime());
    _counting = Tweens::Sequence(this).Append(
        Tweens::Slide(_offlineTimeSlider, share, 1).OnUpdate(this, &OfflineRewardScreen::WriteCount));
    _counting.OnComplete(this, &OfflineRewardScreen::FinishCount);
}

void OfflineRewardScreen::OnHideEnd() {
    // Catches a close that did not go through this class's Hide, such as the one after a single
    // permitted video. The reward then flies from the middle of the view, so the counter still
    // gets it.
    if (!_hasBurst)
        BurstFrom(Camera::MainView().Center());
}

void OfflineRewardScreen::RewardedAdCallback(bool rewarded) {
    if (!rewarded) {
        AllowCloseAfter(ALLOW_CLOSE_DELAY);
        return;
    }
    // Paid before the branches, so the amount is in the balance and its save requested whichever
    // way the popup goes on.
    PayVideo();
    const GeneratorsModule& generators = Context().GetGeneratorsModule();
    const float multiplier = generators.Offline().OfflineRewardVideoMultiplier();
    // The exchange returns the old value: false for the first rewarded video, true for the second.
    // The first is followed by a second offer if the settings permit it, or else by closing. After
    // the second, the claim button replaces the video button.
    if (std::exchange(_offlineRewardClaimedOnce, true)) {
        // The second video multiplies what the first had already multiplied, so with a multiplier
        // of 2 the panel shows x4.
        WriteWonMultiplier(multiplier * multiplier);
        SwapVideoForClaim();
        AllowClose();
    } else if (generators.Settings().OfflineRewardCanWatchVideoTwice()) {
        OfferVideo("offlineRewardTwice");
        _watchVideoButtonTitleText->SetTerm("AdReward_MultiplierInfo_Again");
        WriteWonMultiplier(multiplier);
        Celebrate();
        AllowCloseAfter(ALLOW_CLOSE_DELAY);
    } else {
        // Skips this class's Hide and its burst at the touch point, leaving the burst to
        // OnHideEnd.
        VideoRewardScreen::Hide();
    }
}

void OfflineRewardScreen::WriteCount() {
    const float share = _offlineTimeSlider->Value();
    _offlineTimeText->SetText(
        BigNumbersHelper::FormatAsTime(share * Context().GetGeneratorsModule().Offline().MaxOfflineTime(), true));
    WriteReward(_offlineReward * share);
}

void OfflineRewardScreen::FinishCount() {
    // The bar holds the time as a share of the longest, and that share times the longest can fall a hair short of the
    // time itself, which the caption would then show a second short. It ends on the time away, as it was paid.
    const float maxTime = Context().GetGeneratorsModule().Offline().MaxOfflineTime();
    _offlineTimeText->SetText(
        BigNumbersHelper::FormatAsTime(static_cast<float>(std::min<double>(_offlineTime, maxTime)), true));
    WriteReward(_offlineReward);
    // Lit only when the absence reached the longest time that counts.
    _offlineTimeMaxFill->SetActive(_offlineTime >= maxTime);
    OfferVideo("offlineReward");
    // Kept in the same member as the count, so that Hide can kill either one. Closing is allowed
    // half a second after the pop-in completes.
    _counting = Tweens::Sequence(this).Append(ScreenTransition::PopIn(_watchVideoButton));
    _counting.OnComplete(this, [this] { AllowCloseAfter(ALLOW_CLOSE_DELAY); });
    ShowVideosProgress(Context().WatchVideoRewardedModule());
}

void OfflineRewardScreen::WriteReward(double amount) {
    _rewardText->SetText(CurrencyView::FormatCurrency(*Context().GetGeneratorsModule().CollectCurrency(), amount));
}

void OfflineRewardScreen::PayVideo() {
    const GeneratorsModule& generators = Context().GetGeneratorsModule();
    const float multiplier = generators.Offline().OfflineRewardVideoMultiplier();
    CurrencyController& currency = *generators.CollectCurrency();
    // The reward itself is in the balance already, so only the rest is added. For 100 and a
    // multiplier of 2, the first video adds 100 and makes the stored reward 200. A second then
    // adds 200 and makes it 400. The sum must therefore be taken before _offlineReward is
    // multiplied.
    currency.Add(_offlineReward * (multiplier - 1));
    currency.Context()->Persistence().SaveAsync();
    _offlineReward *= multiplier;
    WriteReward(_offlineReward);
}

void OfflineRewardScreen::BurstFrom(Vector2 world) {
    // Set here rather than by the callers, so that each route to a burst is marked.
    _hasBurst = true;
    CurrencyView::Of(*Context().GetGeneratorsModule().CollectCurrency())->CurrencyExplossion(_offlineReward, world);
}

void OfflineRewardView::Describe(Type<OfflineRewardView>& type) {
    type.Extends<ScreenView>()
        .Field("generatorsModule", &OfflineRewardView::_generatorsModule)
        .Optional("watchVideoRewardedModule", &OfflineRewardView::_watchVideoRewardedModule)
        .FromScene("adView", &OfflineRewardView::_adView);
}

AdView& OfflineRewardView::GetAdView() const {
    return *_adView;
}

void OfflineRewardView::Start() {
    WhenInitialized(this, _generatorsModule, [this] {
        _generatorsModule->Offline().OnOfflineRewardEarn.Subscribe(this,
                                                                   &OfflineRewardView::Offline_OnOfflineRewardEarn);
    });
}

void OfflineRewardView::Offline_OnOfflineRewardEarn(float offlineTime, double offlineReward) {
    // A popup that exists still owes the counter its own amount.
    if (HasScreen() || offlineTime <= _generatorsModule->Offline().MinOfflineTime()) {
        CurrencyView::Of(*_generatorsModule->CollectCurrency())->Add(offlineReward);
        return;
    }
    // Filled now and shown later. The wait covers an empty stack, a delay of 0.15 seconds and the
    // end of the tutorial.
    Screen().Setup(offlineTime, offlineReward);
    ViewManager::Announce(Screen());
    Log::Event("Offline reward will be show");
    ViewManager::WhenStackIsEmpty(this, {.delay = 0.15, .afterTutorial = true}, [this] {
        Show();
        Log::Event("Offline reward screen show");
    });
}

}
