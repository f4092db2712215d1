#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Text;
}

namespace com::Ostavel::HalcyraFramework {
class ServiceConnection;
inline namespace Achievements {
class AchievementsModule;
}
inline namespace Leaderboards {
struct LeaderboardModel;
class LeaderboardsModule;
}
}

namespace com::Ostavel::Mirefold {

class OnOffButton;
class SettingsView;

/// The settings menu: sound, the player's account, and the way to five smaller panels.
class SettingsScreen : public ScreenOf<SettingsView> {
public:
    static void Describe(Type<SettingsScreen>& type);

    // The switches.
    void SetMusicOn() { SetMusic(true); }
    void SetMusicOff() { SetMusic(false); }
    void SetSoundOn() { SetSound(true); }
    void SetSoundOff() { SetSound(false); }

    // What lies outside the game.
    void GameServicesConnect();
    void ShowRanking();
    void ShowAchievements();
    void Support();
    /// For a button that needs a connection it does not have.
    void SettingsWarning();

    // The close button is away while a panel is open.
    void HideCloseButton();
    void ShowCloseButton();

private:
    void OnSetup() override;
    void SetMusic(bool on);
    void SetSound(bool on);
    void ShowConnected(bool connected);

    Handle<Node> _closeButton;
    Handle<OnOffButton> _musicButton;
    Handle<OnOffButton> _soundButton;
    Handle<Node> _connectedMark;
    Handle<Button> _connectButton;
    Handle<Button> _cloudButton;
    Handle<Button> _rankingButton;
    Handle<Button> _achievementsButton;
    Handle<Text> _versionText;
    LeaderboardModel* _defaultLeaderboard = nullptr;
};

class SettingsView : public ViewOf<SettingsScreen> {
public:
    SettingsView() : ViewOf({.identifier = EScreen::Settings}) {}
    static void Describe(Type<SettingsView>& type);

    ServiceConnection& GameServices() const { return *_androidGameServices; }
    LeaderboardsModule& GetLeaderboardsModule() const { return *_leaderboardsModule; }
    AchievementsModule& GetAchievementsModule() const { return *_achievementsModule; }

    // The panels, which open over the menu one at a time.
    void ShowNotificationsSettings() { ShowPanel(*_notificationsView); }
    void ShowLanguageSettings() { ShowPanel(*_languageView); }
    void ShowCloudSettings() { ShowPanel(*_cloudView); }
    void ShowStatistics() { ShowPanel(*_statisticsView); }
    void ShowCredits() { ShowPanel(*_creditsView); }

private:
    void HideStart() override;
    void ShowPanel(ScreenView& panel);
    void CurrentPanel_OnHide();

    ServiceConnection* _androidGameServices = nullptr;
    LeaderboardsModule* _leaderboardsModule = nullptr;
    AchievementsModule* _achievementsModule = nullptr;
    Handle<ScreenView> _statisticsView;
    Handle<ScreenView> _notificationsView;
    Handle<ScreenView> _languageView;
    Handle<ScreenView> _cloudView;
    Handle<ScreenView> _creditsView;

    Handle<ScreenView> _currentPanel;
};

}
