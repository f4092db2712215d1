/*
 * Declares the daily missions screen and its view, which supplies the screen with the modules and
 * other views it works with. The screen keeps no copy of the day's progress: it asks the
 * controller through Context() and stores only its widgets. The view holds on to the controller as
 * well, so that it can dispose of it when the scene ends.
 */
#pragma once

#include "framework/core/update/UpdateManager.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
class TimerActionRewardedModule;
}

namespace com::Ostavel::Mirefold {

class AdView;
class CardsPackAnimationController;
class DailyMissionsController;
class DailyMissionsModule;
class DailyMissionsView;
class MissionPanel;
class OpenCardsPacksView;
class WatchVideoRewardedWidget;

/// The day's missions, the time left for them, and the chest for doing them all.
class DailyMissionsScreen : public ScreenOf<DailyMissionsView>, public IUpdatable {
public:
    static void Describe(Type<DailyMissionsScreen>& type);

    /// Offers an advert, and then opens the chest.
    void ClaimReward();
    // Plays a warning sound and changes nothing.
    void ClaimRewardWarning();
    /// Shows the prize for videos only while a mission can still be swapped for one.
    void CheckCanWatchAd();

    void OnUpdate() override { SetTime(); }

private:
    // Closed while missions remain, Waiting when all are done and the reward is unclaimed, Opened
    // once it is claimed.
    enum class Chest { Closed, Waiting, Opened };

    void OnSetup() override;
    void OnShowStart() override;
    void OnPanelArrive() override;
    void OnHideStart() override;

    DailyMissionsController& Controller() const;
    void SetTime();
    void ResetMissions();
    void Controller_OnDailyMissionsReset();

    Chest DaysChest() const;
    // Draws the given state without checking it against DaysChest.
    void SetChest(Chest chest);
    // Call after SetChest(Chest::Waiting), which makes the animated container active.
    void WakeChest();
    void OpenChest();

    Handle<Node> _characterPanel;
    Handle<Text> _titleText;
    Handle<Button> _claimRewardButton;
    Handle<Image> _staticChestImage;
    Handle<Node> _animatedChestContainer;
    std::vector<Handle<MissionPanel>> _missionsPanels;
    // Bound as optional, so it can be null and is checked before use.
    Handle<WatchVideoRewardedWidget> _watchVideoRewardedWidget;
    std::string _interstitialKey;

    // Made once in OnSetup from the reward's prefab and woken again for later days.
    Handle<CardsPackAnimationController> _cardsPackAnimation;
};

class DailyMissionsView : public ViewOf<DailyMissionsScreen> {
public:
    DailyMissionsView() : ViewOf({.identifier = EScreen::DailyMissions}) {}
    static void Describe(Type<DailyMissionsView>& type);

    DailyMissionsModule& GetDailyMissionsModule() const { return *_dailyMissionsModule; }
    TimerActionRewardedModule& WatchVideoRewardedModule() const { return *_watchVideoRewardedModule; }
    OpenCardsPacksView& GetOpenCardsPacksView() const;
    AdView& GetAdView() const;

private:
    void Start() override;
    void OnDestroy() override;

    DailyMissionsModule* _dailyMissionsModule = nullptr;
    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<AdView> _adView;

    /// This scene's own, which the next scene's setup replaces.
    Handle<DailyMissionsController> _controller;
};

}
