/*
 * Saves, loads and deletes a game in the cloud, each after its own confirm panel. A button shows
 * the panel, OnConfirm starts the matching Do method, and the provider's answer comes back through
 * an event subscribed for that one request. The loading view covers the time between request and
 * answer, so each path that stays in the game has to hide it again. ShowSlot keeps the slot found
 * or saved last, and loading and deleting take its name from there.
 */
#include "game/screens/settings/cloud/CloudScreen.h"

#include "engine/text/Text.h"
#include "framework/core/log/Log.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/economy/EconomyModule.h"
#include "game/screens/settings/cloud/ConfirmPanel.h"
#include "game/screens/settings/cloud/SaveArchive.h"
#include "game/shell/busy/LoadingScreen.h"
#include "kit/buttons/Button.h"
#include "platform/device/Device.h"

namespace com::Ostavel::Mirefold {

void CloudScreen::Describe(Type<CloudScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("loadGameButton", &CloudScreen::_loadGameButton)
        .Field("deleteGameButton", &CloudScreen::_deleteGameButton)
        .Field("loadGameInfoText", &CloudScreen::_loadGameInfoText)
        .Field("confirmLoadPanel", &CloudScreen::_confirmLoadPanel)
        .Field("confirmSavePanel", &CloudScreen::_confirmSavePanel)
        .Field("confirmDeletePanel", &CloudScreen::_confirmDeletePanel)
        .Action("SaveGame", &CloudScreen::SaveGame)
        .Action("LoadGame", &CloudScreen::LoadGame)
        .Action("DeleteGame", &CloudScreen::DeleteGame);
}

void CloudScreen::SaveGame() {
    _confirmSavePanel->Show();
}

void CloudScreen::LoadGame() {
    _confirmLoadPanel->Show();
}

void CloudScreen::DeleteGame() {
    _confirmDeletePanel->Show();
}

void CloudScreen::Back() {
    if (_confirmSavePanel->IsVisible())
        _confirmSavePanel->Hide();
    else if (_confirmLoadPanel->IsVisible())
        _confirmLoadPanel->Hide();
    else
        Hide();
}

void CloudScreen::OnSetup() {
    _confirmSavePanel->OnConfirm.Subscribe(this, &CloudScreen::DoSaveGame);
    _confirmLoadPanel->OnConfirm.Subscribe(this, &CloudScreen::DoLoadGame);
    _confirmDeletePanel->OnConfirm.Subscribe(this, &CloudScreen::DoDeleteGame);
}

void CloudScreen::OnShowStart() {
    // Load and delete stay disabled until a slot is known, so neither can run with empty metadata.
    ShowInfo("Cloud_SavedGame_Searching", false);
    // Subscribes before asking, so an answer that comes during the call itself is not missed. The
    // other requests keep this order too.
    Cloud().OnFetch.SubscribeOnce(this, &CloudScreen::CloudSaveController_OnFetch);
    Cloud().FetchAllGames();
}

void CloudScreen::DoSaveGame() {
    Context().GetLoadingView().Show();
    Bytes archive;
    try {
        // Writes the running economy out first, so that the archive packed next holds the present
        // progress and not that of an earlier save.
        Context().GetEconomyModule().Persistence().Save();
        archive = SaveArchive::Pack();
    } catch (const std::exception& error) {
        Log::Exception(error, "The game could not be packed for the cloud");
        // Nothing has been sent or subscribed yet, so hiding the loading view is all there is to
        // undo.
        return Context().GetLoadingView().Hide();
    }

    Cloud().OnSave.SubscribeOnce(this, &CloudScreen::CloudSaveController_OnSave);
    // The name comes from the module's settings, not from the slot on show, so saving works when
    // no slot was found.
    Cloud().SaveGame({.Name = Context().GetCloudSaveModule().Settings().saveGameName,
                      .Description = GenerateDescription(),
                      .SaveTime = DateTime::FromTimestamp(TimeHelper::GetLocalTimestamp()),
                      .TotalTimePlayed = Cloud().TotalTimePlayed()},
                     archive);
}

void CloudScreen::DoLoadGame() {
    Cloud().OnLoad.SubscribeOnce(this, &CloudScreen::CloudSaveController_OnLoad);
    Context().GetLoadingView().Show();
    Cloud().LoadGame(_loadedGameMetadata.Name);
}

void CloudScreen::DoDeleteGame() {
    Cloud().OnDelete.SubscribeOnce(this, &CloudScreen::CloudSaveController_OnDelete);
    Context().GetLoadingView().Show();
    Cloud().DeleteGame(_loadedGameMetadata.Name);
}

void CloudScreen::CloudSaveController_OnFetch(bool success, const std::vector<CloudSaveMeta>& slots) {
    // A failed fetch and an empty list look the same to the player: no saved game, with load and
    // delete disabled.
    if (!success || slots.empty())
        return ShowInfo("Cloud_SavedGame_Empty", false);
    // Only the first slot is offered, however many the fetch returns.
    const CloudSaveMeta& slot = slots.front();
    ShowSlot(slot, slot.Description.empty() ? "Unknwown metadata" : slot.Description);
}

void CloudScreen::CloudSaveController_OnSave(bool success, const CloudSaveMeta& slot) {
    // After a failed save the panel keeps the slot it showed before, if there was one.
    if (success)
        ShowSlot(slot, slot.Description);
    Context().GetLoadingView().Hide();
}

void CloudScreen::CloudSaveController_OnLoad(bool success, const CloudSaveMeta& slot, const Bytes& archive) {
    if (!success)
        return Context().GetLoadingView().Hide();
    try {
        SaveArchive::Restore(archive, *Context().GetCloudSaveModule().GetModulesManager());
    } catch (const std::exception& error) {
        // As after a failed download, the player finds the panel as it was.
        Log::Exception(error, "The saved game could not be restored");
        return Context().GetLoadingView().Hide();
    }
    // Takes over the slot's played time only once the restore has succeeded, and before the
    // relaunch, after which no step here can be relied on. The loading view is left up on this
    // path, so the player cannot go on in the old game.
    Cloud().TakeTimePlayed(slot);
    Device::Relaunch();
}

void CloudScreen::CloudSaveController_OnDelete(bool success) {
    // The metadata keeps the deleted slot, but with both buttons disabled its name is not used
    // until ShowSlot replaces it.
    if (success)
        ShowInfo("Cloud_SavedGame_Empty", false);
    Context().GetLoadingView().Hide();
}

void CloudScreen::ShowSlot(const CloudSaveMeta& slot, const std::string& description) {
    _loadedGameMetadata = slot;
    _loadGameInfoText->SetParameter("SAVED_GAME", description);
    ShowInfo("Cloud_SavedGame", true);
}

// Text and buttons change together, so a term that speaks of no slot never stands beside an
// enabled load or delete button.
void CloudScreen::ShowInfo(const char* term, bool hasSlot) {
    _loadGameInfoText->SetTerm(term);
    _loadGameButton->SetEnabled(hasSlot);
    _deleteGameButton->SetEnabled(hasSlot);
}

// The text is made when saving and travels with the slot. A later fetch shows it as stored, so the
// time and device are those of the save, not of the device reading it.
std::string CloudScreen::GenerateDescription() const {
    return fmt::format("Date: {}\nTime played: {}\nDevice: {}",
                       TimeHelper::GetDateTime().ToString("yyyy/MM/dd - HH:mm:ss"),
                       BigNumbersHelper::FormatAsTime(Cloud().TotalTimePlayed(), true), Device::Model());
}

ICloudSaveProvider& CloudScreen::Cloud() const {
    return Context().GetCloudSaveModule().Controller();
}

void CloudView::Describe(Type<CloudView>& type) {
    type.Extends<ScreenView>()
        .FromScene("loadingView", &CloudView::_loadingView)
        .Field("cloudSaveModule", &CloudView::_cloudSaveModule)
        .Field("economyModule", &CloudView::_economyModule);
}

LoadingView& CloudView::GetLoadingView() const {
    return *_loadingView;
}

}
