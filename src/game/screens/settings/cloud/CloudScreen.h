#pragma once

#include "framework/services/cloud_save/CloudSaveModule.h"
#include "game/screens/settings/SettingsPanel.h"

namespace com::Ostavel {
class Button;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Economy {
class EconomyModule;
}

namespace com::Ostavel::Mirefold {

class CloudView;
class ConfirmPanel;
class LoadingView;

/// Shows the saved game in the player's account, and saves, loads or deletes it. Loading restarts the program.
class CloudScreen : public SettingsPanelOf<CloudView> {
public:
    static void Describe(Type<CloudScreen>& type);

    // Each asks first.
    void SaveGame();
    void LoadGame();
    void DeleteGame();

    void Back() override;

private:
    void OnSetup() override;
    void OnShowStart() override;

    // The loading overlay is up from a confirmation until its result, so one request runs at a time.
    void DoSaveGame();
    void DoLoadGame();
    void DoDeleteGame();
    void CloudSaveController_OnFetch(bool success, const std::vector<CloudSaveMeta>& slots);
    void CloudSaveController_OnSave(bool success, const CloudSaveMeta& slot);
    void CloudSaveController_OnLoad(bool success, const CloudSaveMeta& slot, const Bytes& archive);
    void CloudSaveController_OnDelete(bool success);

    void ShowSlot(const CloudSaveMeta& slot, const std::string& description);
    void ShowInfo(const char* term, bool hasSlot);
    std::string GenerateDescription() const;
    ICloudSaveProvider& Cloud() const;

    Handle<Button> _loadGameButton;
    Handle<Button> _deleteGameButton;
    Handle<Text> _loadGameInfoText;
    Handle<ConfirmPanel> _confirmLoadPanel;
    Handle<ConfirmPanel> _confirmSavePanel;
    Handle<ConfirmPanel> _confirmDeletePanel;

    /// The slot that loading and deleting act on.
    CloudSaveMeta _loadedGameMetadata;
};

class CloudView : public SettingsPanelViewOf<CloudScreen> {
public:
    CloudView() : SettingsPanelViewOf(EScreen::Settings_Cloud, false) {}
    static void Describe(Type<CloudView>& type);

    LoadingView& GetLoadingView() const;
    CloudSaveModule& GetCloudSaveModule() const { return *_cloudSaveModule; }
    EconomyModule& GetEconomyModule() const { return *_economyModule; }

private:
    Handle<LoadingView> _loadingView;
    CloudSaveModule* _cloudSaveModule = nullptr;
    EconomyModule* _economyModule = nullptr;
};

}
