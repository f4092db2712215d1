#pragma once

#include "framework/core/connections/GooglePlayGamesConnection.h"
#include "framework/services/cloud_save/CloudSaveModule.h"
#include "platform/services/cloud/ISavedGamesService.h"

namespace com::Ostavel::HalcyraFramework::inline CloudSave {

/// Cloud saves at the saved-games service. One request at a time may wait for the sign-in; a second one fails.
class GooglePlayCloudSaveProvider final : public ICloudSaveProvider {
public:
    static void Describe(Type<GooglePlayCloudSaveProvider>& type);

    void Setup(CloudSaveModule& context) override;
    void Init() override;
    void Dispose() override;

    float TotalTimePlayed() const override;
    void TakeTimePlayed(const CloudSaveMeta& game) override;

    void FetchAllGames() override;
    void LoadGame(const std::string& name) override;
    void SaveGame(const CloudSaveMeta& game, const Bytes& data) override;
    void DeleteGame(const std::string& name) override;

private:
    void EnsureSignIn(Callback onSuccess, Callback onFail);
    void GooglePlay_OnConnectStateChange(EConnectState state);
    /// Signs in and opens the slot from the network. `warning` begins the log line of a failure to open it.
    void OpenSlot(const std::string& name, std::string_view warning, std::function<void(SavedGame)> onOpen,
                  Callback onFail);

    void SetTimePlayed(float seconds);
    void StoreTimePlayed() const;

    GooglePlayGamesConnection* _googlePlay = nullptr;
    float _totalTimePlayedOnLastSave = 0;
    double _lastSaveTime = 0;
    Callback _onServiceConnectSuccess;
    Callback _onServiceConnectFail;
};

}
