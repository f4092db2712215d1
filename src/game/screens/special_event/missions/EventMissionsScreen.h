#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
class VerticalLayout;
}

namespace com::Ostavel::Mirefold {

class CurrencyText;
class EventMissionsController;
class EventMissionsModule;
class EventMissionsSetPanel;
class EventMissionsView;
class MenuView;
class OpenCardsPacksView;
class SpecialEventModule;

/// The event's sets of missions with their prizes, and either the current set's missions or the wait for the next.
/// A set that is completed while it is open gains its claim button at the next opening.
class EventMissionsScreen : public ScreenOf<EventMissionsView> {
public:
    static void Describe(Type<EventMissionsScreen>& type);

    void TakeReward();
    void GoToStore();

private:
    void OnSetup() override;
    EventMissionsController& Missions() const;

    // A set that is being played.
    void ShowMissions();
    void ShowClaimButton();
    void PlayRewardTaken();
    /// Its missions, or else why there are none.
    void ShowCurrentState();

    // Between two sets, and after the last.
    void ShowCompletedPanel();
    void HideCompletedPanel();

    Handle<CurrencyText> _hardCurrencyText;
    Handle<Text> _eventTime;
    Handle<Text> _titleText;
    /// One for each set.
    std::vector<Handle<EventMissionsSetPanel>> _eventMissionsSetPanels;
    Handle<Node> _eventMissionsScrollRectPanel;
    Handle<VerticalLayout> _eventMissionPanelsContainer;
    Prefab _eventMissionPanelPrefab;
    Handle<Button> _claimRewardButton_Currency;
    Handle<Button> _claimRewardButton_CardsPack;
    Handle<Text> _claimRewardButtonText;
    Handle<Image> _claimRewardButtonIcon;
    Handle<Node> _missionsCompletedPanel;
    Handle<Text> _missionsCompletedText;
    Handle<Node> _cooldownCharacter;
    Handle<Node> _endCharacter;

    std::vector<Handle<Node>> _eventMissionsPanels;
    Handle<Node> _currentCharacterPanel;
    Handle<Button> _currentClaimRewardButton;
    RoutineHandle _countdown;
};

/// Also opens by itself, when the scene loads with a set in progress.
class EventMissionsView : public ViewOf<EventMissionsScreen> {
public:
    EventMissionsView() : ViewOf({.identifier = EScreen::EventMissions}) {}
    static void Describe(Type<EventMissionsView>& type);

    EventMissionsModule& GetEventMissionsModule() const { return *_eventMissionsModule; }
    SpecialEventModule& GetSpecialEventModule() const { return *_specialEventModule; }
    OpenCardsPacksView& GetOpenCardsPacksView() const;
    MenuView& GetMenuView() const;

private:
    void Start() override;

    EventMissionsModule* _eventMissionsModule = nullptr;
    SpecialEventModule* _specialEventModule = nullptr;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<MenuView> _menuView;
};

}
