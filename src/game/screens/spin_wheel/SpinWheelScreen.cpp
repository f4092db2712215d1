/*
 * Carries a spin from the offer of a video to the show of its prize. OfferSpin offers the video, a
 * press on it disables the exits, and RewardedAdCallback either enables them again or takes the
 * spin and starts the Spin routine. TakeSpin settles the prize first, so the wheel only acts out a
 * result that already exists. _isSpinning and the video's own state block a further offer until
 * the routine has finished. The timer's refresh event and the per-frame OnUpdate keep the count
 * and the countdown current.
 */
#include "game/screens/spin_wheel/SpinWheelScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/shop/LinkToStore.h"
#include "game/screens/spin_wheel/SpinWheelSector.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyText.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/videos/RewardEvents.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

// A time jump names no currency itself: it pays in the one its generators module collects. Saving
// and showing the prize both go through here, so they agree on it.
CurrencyController& CurrencyOf(const TimeJumpRewardController& jump) {
    return *jump.Reward().GetGeneratorsModule()->CollectCurrency();
}

}

void SpinWheelScreen::Describe(Type<SpinWheelScreen>& type) {
    type.Extends<VideoScreen>()
        .Field("closeButton", &SpinWheelScreen::_closeButton)
        .Field("wheel", &SpinWheelScreen::_wheel)
        .Field("pointer", &SpinWheelScreen::_pointer)
        .Field("celebration", &SpinWheelScreen::_celebration)
        .Field("softCurrencyText", &SpinWheelScreen::_softCurrencyText)
        .Field("hardCurrencyText", &SpinWheelScreen::_hardCurrencyText)
        .Field("spinsQuantityText", &SpinWheelScreen::_spinsQuantityText)
        .Field("spinsCooldownText", &SpinWheelScreen::_spinsCooldownText)
        .Field("sectors", &SpinWheelScreen::_sectors);
}

void SpinWheelScreen::SetCooldownActive(bool active) {
    // The exchange stores the new state and returns the old one, so a repeated call ends here.
    // That keeps each Add to the UpdateManager paired with one Remove.
    if (std::exchange(_cooldownActive, active) == active)
        return;
    _spinsCooldownText->SetActive(active);
    if (active) {
        // Writes the time at once, so that the label does not appear with an old text before the
        // first update.
        OnUpdate();
        UpdateManager::Instance()->Add(this);
    } else {
        UpdateManager::Remove(this);
    }
}

void SpinWheelScreen::OnUpdate() {
    // The refresh time is a point on the same clock as Time::Real(): a refresh at 1000 seen at 940
    // leaves 60.
    const auto timeLeft = static_cast<float>(Spins().RefreshTime() - Time::Real());
    _spinsCooldownText->SetText(
        Localization::Translate("SpinWheel_Cooldown", BigNumbersHelper::FormatAsTime(timeLeft, true)));
}

void SpinWheelScreen::OnSetup() {
    SetUpVideo(Context().GetAdView());
    _softCurrencyText->Init(Context().GetEconomyView().SoftCurrencyView());
    _hardCurrencyText->Init(Context().GetEconomyView().HardCurrencyView());
    // Eight sectors give 45 degrees each.
    _sectorAngle = 360.0f / static_cast<float>(_sectors.size());
    // The module's reward must be a RandomReward; for another type the reference cast throws
    // std::bad_cast.
    const auto& reward = dynamic_cast<const RandomReward&>(*Context().SpinWheelModule().Settings().Reward());
    for (const RandomRewardChances& entry : reward.RewardsChances()) {
        // An entry's index selects its sector and its place on the wheel: with eight sectors,
        // index 2 sits at -90 degrees. An index beyond the list throws from at().
        SpinWheelSector& sector = *_sectors.at(entry.Index());
        sector.GetNode().SetWorldRotation(-_sectorAngle * static_cast<float>(entry.Index()));
        sector.Setup(entry);
    }
    SetSpinValues();
    // A refresh can bring back a spin while the screen is open, so the offer is tried again along
    // with the new count.
    Spins().OnTimerRefresh.Subscribe(this, [this] {
        SetSpinValues();
        OfferSpin();
    });
}

void SpinWheelScreen::OnShowStart() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    OfferSpin();
}

void SpinWheelScreen::OnHideStart() {
    GameAudioController::Instance()->PlayCloseButtonSound();
    _watchVideoButton->SetEnabled(false);
    SetCooldownActive(false);
}

TimerActionRewardedController& SpinWheelScreen::Spins() const {
    return Context().SpinWheelModule().Controller();
}

void SpinWheelScreen::SetSpinValues() {
    _spinsQuantityText->SetText(
        Localization::Translate("SpinWheel_Quantity", Spins().RewardsLeft(), Spins().TotalRewards()));
    // The countdown runs whenever the pool is below its total: with 2 of 3 left it shows, with 3
    // of 3 it is hidden.
    SetCooldownActive(Spins().RewardsLeft() < Spins().TotalRewards());
}

void SpinWheelScreen::OfferSpin() {
    // A refresh during a spin is turned away here because the screen is busy. The offer is not
    // lost, since Spin calls this again when it ends.
    if (Spins().CanTakeReward() && !IsBusy())
        OfferVideo("spinWheel");
}

// Each disabling by OnVideoPress has to be matched by an enabling, which comes from an unrewarded
// video or from the end of Spin. A new path out of either must do the same, or the player cannot
// leave.
void SpinWheelScreen::SetExitsEnabled(bool enabled) {
    _closeButton->SetEnabled(enabled);
    Context().SetHudEnabled(enabled);
}

void SpinWheelScreen::RewardedAdCallback(bool reward) {
    // Set before the routine starts, because Spin begins with a wait and the screen must already
    // count as busy during it.
    _isSpinning = reward;
    // TakeSpin() is evaluated before Run is called, so the prize is taken even if the animation is
    // later cut short.
    if (reward)
        Routines::Run(this, Spin(TakeSpin()));
    else
        SetExitsEnabled(true);
}

std::shared_ptr<RandomRewardController> SpinWheelScreen::TakeSpin() {
    // The spin, its prize and its count land as one change, with the video's count and record that pay for it.
    SaveTransaction spin;
    auto taken = std::dynamic_pointer_cast<RandomRewardController>(Spins().TakeReward(false, 1));
    // A time jump's currency is saved through its own context, so that save is requested
    // separately here.
    if (const auto* jump = dynamic_cast<const TimeJumpRewardController*>(taken->PickedController().get()))
        CurrencyOf(*jump).Context()->Persistence().SaveAsync();
    // The transaction object lives until the return, so listeners run while it is still open.
    RewardEvents::OnSpinWheelTakeReward.Raise(*taken);
    return taken;
}

// The pointer is passed by value: the coroutine's own copy keeps the taken prize alive across the
// waits.
Routine SpinWheelScreen::Spin(std::shared_ptr<RandomRewardController> taken) {
    co_await Seconds(0.1);
    const int index = taken->PickedReward()->Index();
    const auto prize = taken->PickedController();
    GameAudioController::Instance()->PlaySpinWheelSound();

    // The extra 1080 degrees are three full turns. For index 2 of eight the target is 90 + 1080 =
    // 1170, which comes to rest at 90 and cancels the -90 given to that sector in OnSetup.
    const Tween turn = Tweens::RotateBeyond360(_wheel, _sectorAngle * static_cast<float>(index) + 1080, 3)
                           .SetEase(Ease::OutQuint)
                           .OnUpdate(this, &SpinWheelScreen::FlickPointer);
    // The spin was already taken, so the count changes as the wheel starts to turn and not when it
    // stops.
    SetSpinValues();
    _celebration->SetActive(false);
    co_await turn.End();
    _celebration->SetActive(true);
    co_await Seconds(0.3);

    // The point is given in the sector's own space and then converted, so the effect starts from
    // the winning slice wherever it lies.
    ShowPrize(prize.get(), _sectors.at(index)->GetNode().ToWorld({0, _wheel->Size().y / 3}));
    // Has to be cleared before OfferSpin, which does nothing while the screen is busy.
    _isSpinning = false;
    SetExitsEnabled(true);
    OfferSpin();
}

void SpinWheelScreen::FlickPointer() {
    constexpr float reach = 0.3f;
    constexpr float bend = -28;
    // Whole numbers are sector centres and halves are borders. With 45-degree sectors, 67.5
    // degrees gives 1.5, a distance of 0 from the border and the full bend of -28. At 63 degrees
    // it is 1.4, a distance of 0.1 and a bend of about -18.7; at 45 degrees the distance is 0.5,
    // which clamps to no bend.
    const float sectors = _wheel->Rotation() / _sectorAngle;
    const float fromBorder = std::abs(sectors - std::floor(sectors) - 0.5f);
    _pointer->SetRotation(bend * Clamp01(1 - fromBorder / reach));
}

// Only presents the prize, which TakeSpin has already taken. A null prize or one of another kind
// fails each cast and shows nothing.
void SpinWheelScreen::ShowPrize(const IRewardController* prize, Vector2 origin) {
    if (const auto* amount = dynamic_cast<const CurrencyRewardController*>(prize))
        CurrencyView::Of(*amount->GetCurrencyController())
            ->CurrencyExplossion(amount->Reward().CurrencyValue(), origin);
    else if (const auto* jump = dynamic_cast<const TimeJumpRewardController*>(prize))
        CurrencyView::Of(CurrencyOf(*jump))->CurrencyExplossion(jump->RewardValue(), origin);
    else if (const auto* packs = dynamic_cast<const CardsPackRewardController*>(prize))
        Context().GetOpenCardsPacksView().Show(packs->CardsPacksOpened());
}

void SpinWheelView::Describe(Type<SpinWheelView>& type) {
    type.Extends<ScreenView>()
        .Field("spinWheelModule", &SpinWheelView::_spinWheelModule)
        .FromScene("openCardsPacksView", &SpinWheelView::_openCardsPacksView)
        .FromScene("adView", &SpinWheelView::_adView)
        .FromScene("economyView", &SpinWheelView::_economyView)
        .FromScene("linkToStore", &SpinWheelView::_linkToStore)
        .Field("tapEventButton", &SpinWheelView::_tapEventButton);
}

AdView& SpinWheelView::GetAdView() const {
    return *_adView;
}

EconomyView& SpinWheelView::GetEconomyView() const {
    return *_economyView;
}

OpenCardsPacksView& SpinWheelView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

void SpinWheelView::SetHudEnabled(bool enabled) {
    _tapEventButton->SetEnabled(enabled);
    _linkToStore->SetEnabled(enabled);
}

}
