/*
 * Shows the current set of missions, lets its reward be claimed and, between sets or after the
 * last, shows a panel with a character instead. OnSetup draws the claim button if a reward waits,
 * and then the state that fits. TakeReward pays out and opens the pack's reveal if there is one,
 * and PlayRewardTaken clears the rows and the button before ShowCurrentState chooses again. While
 * a cooldown runs, its end brings the missions back. The view opens the screen by itself when
 * there are missions to show.
 */
#include "game/screens/special_event/missions/EventMissionsScreen.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "framework/core/modules/When.h"
#include "framework/core/time/TimeHelper.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/special_event/Countdown.h"
#include "game/screens/special_event/missions/EventMissionPanel.h"
#include "game/screens/special_event/missions/EventMissionsSetPanel.h"
#include "game/shell/currency/CurrencyText.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "game/state/special_event/missions/EventMissionsModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

// How much shorter than the screen the list is.
constexpr float listMargin = 875;
// 200 more than without the button, which is the room the list gives up for it.
constexpr float listMarginWithClaim = 1075;

// Seconds between one row's leaving and the next.
constexpr float rowStagger = 0.03f;

}

void EventMissionsScreen::Describe(Type<EventMissionsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("hardCurrencyText", &EventMissionsScreen::_hardCurrencyText)
        .Field("eventTime", &EventMissionsScreen::_eventTime)
        .Field("titleText", &EventMissionsScreen::_titleText)
        .Field("eventMissionsSetPanels", &EventMissionsScreen::_eventMissionsSetPanels)
        .Field("eventMissionsScrollRectPanel", &EventMissionsScreen::_eventMissionsScrollRectPanel)
        .Field("eventMissionPanelsContainer", &EventMissionsScreen::_eventMissionPanelsContainer)
        .Field("eventMissionPanelPrefab", &EventMissionsScreen::_eventMissionPanelPrefab)
        .Field("claimRewardButton_Currency", &EventMissionsScreen::_claimRewardButton_Currency)
        .Field("claimRewardButton_CardsPack", &EventMissionsScreen::_claimRewardButton_CardsPack)
        .Field("claimRewardButtonText", &EventMissionsScreen::_claimRewardButtonText)
        .Field("claimRewardButtonIcon", &EventMissionsScreen::_claimRewardButtonIcon)
        .Field("missionsCompletedPanel", &EventMissionsScreen::_missionsCompletedPanel)
        .Field("missionsCompletedText", &EventMissionsScreen::_missionsCompletedText)
        .Field("cooldownCharacter", &EventMissionsScreen::_cooldownCharacter)
        .Field("endCharacter", &EventMissionsScreen::_endCharacter)
        .Action("TakeReward", &EventMissionsScreen::TakeReward)
        .Action("GoToStore", &EventMissionsScreen::GoToStore);
}

void EventMissionsScreen::TakeReward() {
    // There is no button until ShowClaimButton picks one, and none again once the leaving
    // animation is over.
    if (!_currentClaimRewardButton || !Missions().CanTakeReward())
        return;
    _currentClaimRewardButton->SetEnabled(false);
    // Read before the reward is taken, because afterwards the current set may be another one.
    const double amount = Missions().CurrentMissionsSet()->CurrencyReward();
    OpenedPack opened;
    Missions().TakeReward(opened);
    // A controller here means a pack to reveal, and the rows leave only once the reveal is hidden;
    // otherwise the reward was currency and they leave at once.
    if (opened.controller) {
        OpenCardsPacksView& reveal = Context().GetOpenCardsPacksView();
        reveal.Show(std::move(opened));
        reveal.OnHide.SubscribeOnce(this, [this] { PlayRewardTaken(); });
    } else {
        PlayRewardTaken();
        CurrencyView::Of(Context().GetEventMissionsModule().RewardCurrency())
            ->CurrencyExplossion(amount, _claimRewardButtonText->GetNode().Position());
    }
}

void EventMissionsScreen::GoToStore() {
    ViewManager::HideAll();
    Context().GetMenuView().ShowStoreView(EShopGroup::HardCurrencyPacks);
}

void EventMissionsScreen::OnSetup() {
    EventMissionsModule& module = Context().GetEventMissionsModule();
    _hardCurrencyText->Init(*CurrencyView::Of(module.RewardCurrency()));
    if (Missions().CanTakeReward())
        ShowClaimButton();
    ShowCurrentState();

    // A set's index picks its panel, and at() throws if the scene has fewer panels than the
    // settings have sets.
    for (const EventMissionsSetModel& set : module.Settings().MissionsSets())
        _eventMissionsSetPanels.at(set.Index())->Setup(module, set);

    const SpecialEventController& event = Context().GetSpecialEventModule().Controller();
    const auto date = [](double timestamp) { return TimeHelper::GetDateTime(timestamp).ToString("MMM d, yyyy"); };
    _eventTime->SetText(fmt::format("{} - {}", date(event.StartTimestamp()), date(event.EndTimestamp())));
}

EventMissionsController& EventMissionsScreen::Missions() const {
    return Context().GetEventMissionsModule().Controller();
}

// Adds a row for each current mission; the old rows must be destroyed first, since this only
// appends.
void EventMissionsScreen::ShowMissions() {
    _titleText->SetText(
        Localization::Translate("SpecialEvent/Missions_Title", Missions().CurrentMissionsSetIndex() + 1));
    _titleText->SetActive(true);
    // PlayRewardTaken switches the layout off, so it has to come back on for the new rows.
    _eventMissionPanelsContainer->SetComponentEnabled(true);
    for (const auto& mission : Missions().CurrentMissions()) {
        Node& row = _eventMissionPanelPrefab.Instantiate(&_eventMissionPanelsContainer->GetNode());
        Handle<EventMissionPanel>(row.Get<EventMissionPanel>())->Setup(mission);
        _eventMissionsPanels.emplace_back(&row);
    }
}

void EventMissionsScreen::ShowClaimButton() {
    // Dereferenced unchecked, so call this only while a reward can be taken, as OnSetup does.
    const EventMissionsSetModel& set = *Missions().CurrentMissionsSet();
    if (const CardsPack* pack = set.CardsPackReward()) {
        _currentClaimRewardButton = _claimRewardButton_CardsPack;
        _claimRewardButtonIcon->SetSprite(pack->CloseIcon());
    } else {
        _currentClaimRewardButton = _claimRewardButton_Currency;
        _claimRewardButtonText->SetText(Localization::Translate(
            "SpecialEvent/Missions_ClaimButton_Currency",
            CurrencyView::FormatCurrency(Context().GetEventMissionsModule().RewardCurrency(), set.CurrencyReward())));
    }
    _currentClaimRewardButton->SetActive(true);
    _eventMissionsScrollRectPanel->SetSizeDelta({0, -listMarginWithClaim});
}

// Runs after the reward is taken: the button shrinks, the list grows into its room, the rows leave
// to the side, and only then are they destroyed and the next state shown.
void EventMissionsScreen::PlayRewardTaken() {
    _titleText->SetActive(false);
    // An active layout could pull the rows back to their places while the tweens move them.
    _eventMissionPanelsContainer->SetComponentEnabled(false);

    const Sequence rowsLeave = Tweens::Sequence(this);
    float start = 0;
    for (const Handle<Node>& row : _eventMissionsPanels) {
        // Each row slides right by its own width; with 10 rows the last starts 0.27 s into this
        // sequence and is gone at 0.47 s.
        rowsLeave.Insert(
            start, Tweens::AnchorMoveX(row, row->AnchoredPosition().x + row->Size().x, 0.2f).SetEase(Ease::InBack));
        start += rowStagger;
    }
    Tweens::Sequence(this)
        .Append(Tweens::Scale(_currentClaimRewardButton->GetNode(), 0, 0.2f).SetEase(Ease::InBack))
        .Append(Tweens::SizeDelta(_eventMissionsScrollRectPanel, {0, -listMargin}, 0.3f))
        .Append(rowsLeave)
        .OnComplete(this, [this] {
            // Emptied here because ShowCurrentState may fill the list again with new rows.
            for (const Handle<Node>& row : std::exchange(_eventMissionsPanels, {}))
                row->Destroy();
            // Nulled as well as hidden, so that TakeReward does nothing until a button is picked
            // again.
            std::exchange(_currentClaimRewardButton, nullptr)->SetActive(false);
            // The cooldown may have ended meanwhile.
            ShowCurrentState();
        });
}

void EventMissionsScreen::ShowCurrentState() {
    if (Missions().IsCooldownActive() || Missions().AllMissionsSetsCompleted())
        ShowCompletedPanel();
    else
        ShowMissions();
}

// Slides the panel in from the left, then grows the character. During a cooldown it also waits for
// the end; with all sets completed it has nothing to wait for and stays.
void EventMissionsScreen::ShowCompletedPanel() {
    _titleText->SetActive(false);
    if (Missions().AllMissionsSetsCompleted()) {
        _currentCharacterPanel = _endCharacter;
        _missionsCompletedText->SetTerm("SpecialEvent/Missions_MissionsCompleted_End");
    } else {
        _currentCharacterPanel = _cooldownCharacter;
        _countdown = ShowCountdown(
            *_missionsCompletedText, [this] { return Missions().NextMissionTimeLeft(); },
            "SpecialEvent/Missions_MissionsCompleted_Cooldown");
        Missions().OnCooldownEnd.SubscribeOnce(this, [this] {
            // The countdown goes first, as it writes to the text of a panel that is about to
            // leave.
            _countdown.Kill();
            ShowMissions();
            HideCompletedPanel();
        });
    }
    _missionsCompletedPanel->SetAnchoredPosition({-1380, 0});
    _missionsCompletedPanel->SetActive(true);
    _currentCharacterPanel->SetScale(0);
    _currentCharacterPanel->SetActive(true);
    Tweens::Sequence(this)
        .Append(Tweens::AnchorMove(_missionsCompletedPanel, {0, 65}, 0.3f))
        .Append(Tweens::Scale(_currentCharacterPanel, 1, 0.2f));
}

void EventMissionsScreen::HideCompletedPanel() {
    Tweens::Sequence(this)
        .Append(Tweens::Scale(_currentCharacterPanel, 0, 0.2f))
        .Join(Tweens::AnchorMove(_missionsCompletedPanel, {1380, 130}, 0.3f))
        .OnComplete(this, [this] {
            _missionsCompletedPanel->SetActive(false);
            // Hidden only after the shrinking; the handle is cleared because ShowCompletedPanel
            // picks a character anew each time.
            std::exchange(_currentCharacterPanel, nullptr)->SetActive(false);
        });
}

void EventMissionsView::Describe(Type<EventMissionsView>& type) {
    type.Extends<ScreenView>()
        .Field("eventMissionsModule", &EventMissionsView::_eventMissionsModule)
        .Field("specialEventModule", &EventMissionsView::_specialEventModule)
        .FromScene("openCardsPacksView", &EventMissionsView::_openCardsPacksView)
        .FromScene("menuView", &EventMissionsView::_menuView);
}

OpenCardsPacksView& EventMissionsView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

MenuView& EventMissionsView::GetMenuView() const {
    return *_menuView;
}

// Opens the screen unasked once the module is ready and the view stack is empty, but not during a
// cooldown or after the last set, when there would be no missions to show.
void EventMissionsView::Start() {
    WhenInitialized(this, _eventMissionsModule, [this] {
        const EventMissionsController& missions = _eventMissionsModule->Controller();
        if (!missions.IsCooldownActive() && !missions.AllMissionsSetsCompleted())
            ViewManager::WhenStackIsEmpty(this, {.delay = 0.5, .afterAnnounced = true}, [this] { Show(); });
    });
}

}
