/*
 * Keeps the missions, the countdown and the reward chest in step with the missions controller.
 * DaysChest derives the chest's state from that controller, SetChest draws a state, and WakeChest
 * starts the animated chest once it is shown. OnSetup fills the panels and subscribes to two
 * controller events, one for the last mission being done and one for a new day. Claiming goes
 * through an interstitial advert to OpenChest, which takes the pack and hands it to the reveal
 * view.
 */
#include "game/screens/daily/DailyMissionsScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/collection/packs/CardsPackAnimationController.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/daily/MissionPanel.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"
#include "game/state/daily/missions/DailyMissionsModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float risenCharacter = 950;
constexpr float chestScale = 0.42f;
constexpr float popTime = 0.2f;

}

void DailyMissionsScreen::Describe(Type<DailyMissionsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("characterPanel", &DailyMissionsScreen::_characterPanel)
        .Field("titleText", &DailyMissionsScreen::_titleText)
        .Field("claimRewardButton", &DailyMissionsScreen::_claimRewardButton)
        .Field("staticChestImage", &DailyMissionsScreen::_staticChestImage)
        .Field("animatedChestContainer", &DailyMissionsScreen::_animatedChestContainer)
        .Field("missionsPanels", &DailyMissionsScreen::_missionsPanels)
        .Optional("watchVideoRewardedWidget", &DailyMissionsScreen::_watchVideoRewardedWidget)
        .Field("interstitialKey", &DailyMissionsScreen::_interstitialKey)
        .Action("ClaimReward", &DailyMissionsScreen::ClaimReward)
        .Action("ClaimRewardWarning", &DailyMissionsScreen::ClaimRewardWarning);
}

void DailyMissionsScreen::ClaimReward() {
    // The advert may take a while, so the callback is tied to this screen's life and OpenChest
    // checks the chest again.
    Context().GetAdView().TryShowInterstitialAd(_interstitialKey, WhileAlive(this, [this] { OpenChest(); }));
}

void DailyMissionsScreen::ClaimRewardWarning() {
    GameAudioController::Instance()->PlayWarningSound();
}

void DailyMissionsScreen::CheckCanWatchAd() {
    if (!_watchVideoRewardedWidget)
        return;
    // The same test by which each MissionPanel shows its own video button. With no missions at all
    // the widget hides too.
    const auto canSwap = [](const auto& mission) { return !mission->Completed() && !mission->Cycled(); };
    if (std::ranges::any_of(Controller().CurrentMissions(), canSwap))
        _watchVideoRewardedWidget->Init(Context().WatchVideoRewardedModule());
    else
        _watchVideoRewardedWidget->Hide();
}

void DailyMissionsScreen::OnSetup() {
    const CardsPack& reward = Context().GetDailyMissionsModule().Settings().Reward();
    _cardsPackAnimation = &reward.CardsPackPrefab().Instantiate<CardsPackAnimationController>(_animatedChestContainer);
    // From 0 the first WakeChest makes the chest pop up.
    _animatedChestContainer->SetScale(0);
    SetChest(DaysChest());

    const auto& missions = Controller().CurrentMissions();
    // Missions beyond the panels are not shown, and panels beyond the missions are hidden: 3
    // panels with 2 missions hide the third.
    for (size_t i = 0; i < _missionsPanels.size(); ++i) {
        if (i < missions.size())
            _missionsPanels[i]->Setup(*this, missions[i]);
        else
            _missionsPanels[i]->SetActive(false);
    }
    SetTime();

    Controller().OnAllMissionsComplete.Subscribe(this, [this] {
        // This comes first because WakeChest animates the container that it makes active.
        SetChest(Chest::Waiting);
        WakeChest();
    });
    Controller().OnDailyMissionsReset.Subscribe(this, &DailyMissionsScreen::Controller_OnDailyMissionsReset);
}

void DailyMissionsScreen::OnShowStart() {
    UpdateManager::Instance()->Add(this);
}

void DailyMissionsScreen::OnPanelArrive() {
    // Starts one full height below the anchor, so a panel 600 high rises from -600 to 950.
    _characterPanel->SetAnchoredY(-_characterPanel->Size().y);
    _characterPanel->SetActive(true);
    Tweens::AnchorMoveY(_characterPanel, risenCharacter, popTime).SetEase(Ease::OutBack);
    // Woken here and not in OnSetup, so that the pop plays once the panel is in view. A chest
    // earned later is woken by the controller's event.
    if (DaysChest() == Chest::Waiting)
        WakeChest();
    CheckCanWatchAd();
}

void DailyMissionsScreen::OnHideStart() {
    if (_watchVideoRewardedWidget)
        _watchVideoRewardedWidget->Hide();
    // A hide during the rise would otherwise leave two tweens moving the same position.
    Tweens::Kill(_characterPanel);
    Tweens::AnchorMoveY(_characterPanel, -_characterPanel->Size().y, popTime).OnComplete(this, [this] {
        _characterPanel->SetActive(false);
    });
}

DailyMissionsController& DailyMissionsScreen::Controller() const {
    return Context().GetDailyMissionsModule().Controller();
}

void DailyMissionsScreen::SetTime() {
    const auto seconds = static_cast<float>(std::max(0, Controller().GetNextDailyMissionsTimeLeft()));
    _titleText->SetText(Localization::Translate("Missions_Header", BigNumbersHelper::FormatAsTime(seconds, true)));
}

void DailyMissionsScreen::ResetMissions() {
    const auto& missions = Controller().CurrentMissions();
    // The smaller count keeps both lists in range when the new day has fewer or more missions than
    // there are panels.
    for (size_t i = 0; i < std::min(missions.size(), _missionsPanels.size()); ++i)
        _missionsPanels[i]->SetNewMission(missions[i]);
}

void DailyMissionsScreen::Controller_OnDailyMissionsReset() {
    // While the reveal covers this screen, the new missions wait for its OnHide, so their slide is
    // not played unseen. The chest closes at once either way.
    if (OpenCardsPacksView& reveal = Context().GetOpenCardsPacksView(); IsVisible() && reveal.IsVisible())
        reveal.OnHide.SubscribeOnce(this, &DailyMissionsScreen::ResetMissions);
    else
        ResetMissions();
    SetChest(Chest::Closed);
}

DailyMissionsScreen::Chest DailyMissionsScreen::DaysChest() const {
    if (!Controller().AllDailyMissionsCompleted())
        return Chest::Closed;
    return Controller().RewardClaimed() ? Chest::Opened : Chest::Waiting;
}

void DailyMissionsScreen::SetChest(Chest chest) {
    const CardsPack& reward = Context().GetDailyMissionsModule().Settings().Reward();
    _staticChestImage->SetSprite(chest == Chest::Opened ? reward.OpenIcon() : reward.CloseIcon());
    // The still image and the animated chest take turns, and the button works only in Waiting,
    // when there is a pack to claim.
    _staticChestImage->SetActive(chest != Chest::Waiting);
    _animatedChestContainer->SetActive(chest == Chest::Waiting);
    _claimRewardButton->SetEnabled(chest == Chest::Waiting);
}

void DailyMissionsScreen::WakeChest() {
    Tweens::Scale(_animatedChestContainer, chestScale, popTime).SetEase(Ease::OutBack);
    _cardsPackAnimation->StartIdleCloseAnimation();
}

void DailyMissionsScreen::OpenChest() {
    // The day may have been reset or the chest already opened while the advert ran, and then there
    // is nothing to claim.
    if (DaysChest() != Chest::Waiting)
        return;
    GameAudioController::Instance()->PlayClaimButtonSound();
    Context().GetOpenCardsPacksView().Show(Controller().ClaimReward());
    SetChest(Chest::Opened);
}

void DailyMissionsView::Describe(Type<DailyMissionsView>& type) {
    type.Extends<ScreenView>()
        .Field("dailyMissionsModule", &DailyMissionsView::_dailyMissionsModule)
        .Field("watchVideoRewardedModule", &DailyMissionsView::_watchVideoRewardedModule)
        .FromScene("openCardsPacksView", &DailyMissionsView::_openCardsPacksView)
        .FromScene("adView", &DailyMissionsView::_adView);
}

OpenCardsPacksView& DailyMissionsView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

AdView& DailyMissionsView::GetAdView() const {
    return *_adView;
}

void DailyMissionsView::Start() {
    WhenModulesLoaded(this, [this] { _controller = &_dailyMissionsModule->Controller(); });
}

void DailyMissionsView::OnDestroy() {
    // Disposes the controller kept in Start rather than asking the module, which may hold the next
    // scene's by now. If the modules never finished loading, there is none.
    if (_controller)
        _controller->Dispose();
}

}
