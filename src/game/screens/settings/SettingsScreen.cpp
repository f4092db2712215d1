/*
 * Drives the settings menu: its screen handles the switches and the game services, and its view
 * opens the smaller panels over it. Sound switches go straight to the audio controller, while the
 * account buttons follow the connection state, which arrives by event. The view remembers the open
 * panel in _currentPanel, which both blocks a second one and tells HideStart what to close.
 * Opening a panel takes the close button away, and the panel's OnHide brings it back.
 */
#include "game/screens/settings/SettingsScreen.h"

#include "engine/localization/Format.h"
#include "engine/text/Text.h"
#include "framework/core/connections/ServiceConnection.h"
#include "framework/services/achievements/AchievementsModule.h"
#include "framework/services/leaderboards/LeaderboardsModule.h"
#include "game/screens/settings/OnOffButton.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/support/SupportHelper.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ScreenTransition.h"
#include "platform/device/Device.h"

namespace com::Ostavel::Mirefold {

void SettingsScreen::Describe(Type<SettingsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("closeButton", &SettingsScreen::_closeButton)
        .Field("musicButton", &SettingsScreen::_musicButton)
        .Field("soundButton", &SettingsScreen::_soundButton)
        .Field("connectedMark", &SettingsScreen::_connectedMark)
        .Field("connectButton", &SettingsScreen::_connectButton)
        .Field("cloudButton", &SettingsScreen::_cloudButton)
        .Field("rankingButton", &SettingsScreen::_rankingButton)
        .Field("achievementsButton", &SettingsScreen::_achievementsButton)
        .Field("versionText", &SettingsScreen::_versionText)
        .Field("defaultLeaderboard", &SettingsScreen::_defaultLeaderboard)
        .Action("SetMusicOn", &SettingsScreen::SetMusicOn)
        .Action("SetMusicOff", &SettingsScreen::SetMusicOff)
        .Action("SetSoundOn", &SettingsScreen::SetSoundOn)
        .Action("SetSoundOff", &SettingsScreen::SetSoundOff)
        .Action("GameServicesConnect", &SettingsScreen::GameServicesConnect)
        .Action("ShowRanking", &SettingsScreen::ShowRanking)
        .Action("ShowAchievements", &SettingsScreen::ShowAchievements)
        .Action("Support", &SettingsScreen::Support)
        .Action("SettingsWarning", &SettingsScreen::SettingsWarning);
}

void SettingsScreen::GameServicesConnect() {
    // Gives no result here: the mark and the buttons change when OnConnectStateChange leads to
    // ShowConnected.
    Context().GameServices().Connect();
    GameAudioController::Instance()->PlaySwitchSound();
}

void SettingsScreen::ShowRanking() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    Context().GetLeaderboardsModule().Controller().ShowLeaderboardUI(*_defaultLeaderboard);
}

void SettingsScreen::ShowAchievements() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    Context().GetAchievementsModule().Controller().ShowAchievementsUI();
}

void SettingsScreen::Support() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    SupportHelper::EmailUs();
}

void SettingsScreen::SettingsWarning() {
    GameAudioController::Instance()->PlayWarningSound();
}

void SettingsScreen::HideCloseButton() {
    _closeButton->SetActive(false);
}

void SettingsScreen::ShowCloseButton() {
    ScreenTransition::PopIn(_closeButton);
}

void SettingsScreen::OnSetup() {
    _versionText->SetText(Format("version {0} - {1}", Device::Version(), Device::Processor()));
    _musicButton->SetOn(GameAudioController::Instance()->IsMusicOn());
    _soundButton->SetOn(GameAudioController::Instance()->IsSoundOn());

    ServiceConnection& services = Context().GameServices();
    // The event reports only changes, so the state at setup has to be shown by hand once.
    ShowConnected(services.IsConnected());
    services.OnConnectStateChange.Subscribe(
        this, [this](EConnectState state) { ShowConnected(state == EConnectState::Connected); });
}

void SettingsScreen::SetMusic(bool on) {
    // The setting changes before the switch sound is asked for, so that sound is already requested
    // under the new setting. SetSound keeps the same order.
    GameAudioController::Instance()->SetMusicOn(on);
    GameAudioController::Instance()->PlaySwitchSound();
    _musicButton->SetOn(on);
}

void SettingsScreen::SetSound(bool on) {
    GameAudioController::Instance()->SetSoundOn(on);
    GameAudioController::Instance()->PlaySwitchSound();
    _soundButton->SetOn(on);
}

// The mark and the connect button take turns in one place. Without a connection and without
// internet, for example, the connect button is there but disabled, and so are the cloud, ranking
// and achievements buttons.
void SettingsScreen::ShowConnected(bool connected) {
    _connectedMark->SetActive(connected);
    _connectButton->SetActive(!connected);
    // Reachability is read when this runs, which is at setup and at each change of the connection
    // state.
    _connectButton->SetEnabled(Device::IsInternetReachable());
    for (const auto& button : {_cloudButton, _rankingButton, _achievementsButton})
        button->SetEnabled(connected);
}

void SettingsView::Describe(Type<SettingsView>& type) {
    type.Extends<ScreenView>()
        .Field("androidGameServices", &SettingsView::_androidGameServices)
        .Field("leaderboardsModule", &SettingsView::_leaderboardsModule)
        .Field("achievementsModule", &SettingsView::_achievementsModule)
        .Field("statisticsView", &SettingsView::_statisticsView)
        .Field("notificationsView", &SettingsView::_notificationsView)
        .Field("languageView", &SettingsView::_languageView)
        .Field("cloudView", &SettingsView::_cloudView)
        .Field("creditsView", &SettingsView::_creditsView)
        .Action("ShowNotificationsSettings", &SettingsView::ShowNotificationsSettings)
        .Action("ShowLanguageSettings", &SettingsView::ShowLanguageSettings)
        .Action("ShowCloudSettings", &SettingsView::ShowCloudSettings)
        .Action("ShowStatistics", &SettingsView::ShowStatistics)
        .Action("ShowCredits", &SettingsView::ShowCredits);
}

// Closes the open panel before the menu itself, since the panel is a view of its own and would
// otherwise be left open over a menu that is going away.
void SettingsView::HideStart() {
    if (_currentPanel)
        _currentPanel->Hide();
    ViewOf::HideStart();
}

void SettingsView::ShowPanel(ScreenView& panel) {
    // A press is ignored while a panel is open or the menu is not visible. A second panel would
    // overwrite _currentPanel, and HideStart could then no longer close the first.
    if (_currentPanel || !IsVisible())
        return;
    Screen().HideCloseButton();
    panel.Present();
    _currentPanel = &panel;
    // Subscribes for one hide only, because each opening subscribes anew; lasting subscriptions
    // would add up and run the handler several times for one hide.
    panel.OnHide.SubscribeOnce(this, [this] { CurrentPanel_OnHide(); });
}

void SettingsView::CurrentPanel_OnHide() {
    // Cleared whether or not the menu still has a screen, or ShowPanel would refuse every later
    // panel.
    _currentPanel = nullptr;
    // A panel may hide together with the menu, so there may be no screen left to give the button
    // back to.
    if (HasScreen())
        Screen().ShowCloseButton();
}

}
