/*
 * Runs each cloud request as a chain of callbacks: sign in, then list the slots or open one, then
 * read, commit or delete, and finally raise the matching event. A request that needs a sign-in is
 * parked in two callback fields until the connection reports its result. Played time is a base
 * value plus the game time since that base was set, and it goes both into saved slots and into the
 * local preferences.
 */
#include "framework/services/cloud_save/GooglePlayCloudSaveProvider.h"

#include "engine/core/Time.h"
#include "framework/core/log/Log.h"
#include "framework/core/update/PauseManager.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::HalcyraFramework::inline CloudSave {
namespace {

using enum EDataSource;

constexpr std::string_view timePlayedKey = "TotalTimePlayed";

ISavedGamesService& Service() {
    return Services::Get<ISavedGamesService>();
}

CloudSaveMeta MetaOf(const SavedGame& slot) {
    // Fractions of a second are dropped and a slot without a played time counts as 0: 90.75
    // becomes 90.
    return {slot.filename, slot.description, DateTime::FromUnixTime(slot.lastModified),
            static_cast<float>(std::trunc(slot.totalTimePlayed.value_or(0)))};
}

/// Otherwise it logs `warning` with the status.
bool Succeeded(ESavedGameStatus status, std::string_view warning) {
    if (status != ESavedGameStatus::Success)
        Diagnostics::Warn("GooglePlayCloudSaveProvider", fmt::format("{}: {}", warning, NameOf(status)));
    return status == ESavedGameStatus::Success;
}

}

void GooglePlayCloudSaveProvider::Describe(Type<GooglePlayCloudSaveProvider>& type) {
    type.Field("googlePlay", &GooglePlayCloudSaveProvider::_googlePlay);
}

void GooglePlayCloudSaveProvider::Setup(CloudSaveModule&) {
    // With nothing stored, the game time so far is the played time. If the clock stands at 5, a
    // stored 3600 makes the total 3600 now, and no stored value makes it 5; both count on from
    // there.
    SetTimePlayed(Preferences::GetFloat(timePlayedKey, static_cast<float>(Time::Game())));
}

void GooglePlayCloudSaveProvider::Init() {
    PauseManager::Instance()->OnPause.Subscribe(this, [this] {
        // Set before StoreTimePlayed, so that the Save in there comes after both values.
        Preferences::SetFloat("TimePlayed", TotalTimePlayed());
        StoreTimePlayed();
    });
}

void GooglePlayCloudSaveProvider::Dispose() {
    StoreTimePlayed();
    if (PauseManager::HasInstance())
        PauseManager::Instance()->OnPause.UnsubscribeAll(this);
    _googlePlay->OnConnectStateChange.UnsubscribeAll(this);
    // A request still waiting for the sign-in is dropped here without an answer: neither callback
    // runs and its event is not raised.
    _onServiceConnectSuccess = _onServiceConnectFail = nullptr;
    OnFetch.Clear();
    OnLoad.Clear();
    OnSave.Clear();
    OnDelete.Clear();
}

float GooglePlayCloudSaveProvider::TotalTimePlayed() const {
    // With a base of 3600 set at 5, a clock of 65 gives 3660. The difference is taken in double,
    // and only the small result is narrowed.
    return _totalTimePlayedOnLastSave + static_cast<float>(Time::Game() - _lastSaveTime);
}

void GooglePlayCloudSaveProvider::TakeTimePlayed(const CloudSaveMeta& game) {
    SetTimePlayed(game.TotalTimePlayed);
    StoreTimePlayed();
}

void GooglePlayCloudSaveProvider::FetchAllGames() {
    const auto fail = [this] { OnFetch.Raise(false, {}); };
    const auto list = [this, fail](ESavedGameStatus status, std::vector<SavedGame> slots) {
        if (!Succeeded(status, "Error fetching saved game"))
            return fail();
        std::vector<CloudSaveMeta> games;
        std::ranges::transform(slots, std::back_inserter(games), MetaOf);
        OnFetch.Raise(true, games);
    };
    EnsureSignIn([this, list] { Service().FetchAll(ReadNetworkOnly, {this, list}); }, fail);
}

void GooglePlayCloudSaveProvider::LoadGame(const std::string& name) {
    const auto read = [this](SavedGame slot) {
        const auto deliver = [this, game = MetaOf(slot)](ESavedGameStatus status, Bytes data) {
            // The slot was opened by now, so a failed read can still say which game it was. A
            // failure before that raises an empty meta.
            if (!Succeeded(status, "Error reading loaded game"))
                return OnLoad.Raise(false, game, {});
            OnLoad.Raise(true, game, data);
        };
        Service().Read(slot, {this, deliver});
    };
    OpenSlot(name, "Error loading saved game", read, [this] { OnLoad.Raise(false, {}, {}); });
}

void GooglePlayCloudSaveProvider::SaveGame(const CloudSaveMeta& game, const Bytes& data) {
    const auto report = [this, game](ESavedGameStatus status, SavedGame saved) {
        const bool success = Succeeded(status, "Error saving game");
        OnSave.Raise(success, success ? MetaOf(saved) : game);
    };
    // Holds its own copies of the game and the data, since the caller's references may be gone
    // when the slot opens.
    const auto commit = [this, game, data, report](ESavedGameStatus status, SavedGame slot) {
        if (!Succeeded(status, "Error loading game for save"))
            return OnSave.Raise(false, game);
        slot.description = game.Description;
        // Taken at the moment of the commit, so time spent waiting for the sign-in is included.
        // The played time in `game` is not used.
        slot.totalTimePlayed = TotalTimePlayed();
        Service().Commit(slot, data, {this, report});
    };
    EnsureSignIn(
        [this, name = game.Name, commit] {
            // Unlike the requests that go through OpenSlot, this one may open the slot from the
            // cache.
            Service().Open(name, ReadCacheOrNetwork, {this, commit});
        },
        [this] { OnSave.Raise(false, {}); });
}

void GooglePlayCloudSaveProvider::DeleteGame(const std::string& name) {
    // Static, so the nested callbacks can use it without capturing it.
    static constexpr std::string_view warning = "Error deleting saved game";
    const auto remove = [this](SavedGame slot) {
        Service().Delete(slot, {this, [this](ESavedGameStatus status) { OnDelete.Raise(Succeeded(status, warning)); }});
    };
    OpenSlot(name, warning, remove, [this] { OnDelete.Raise(false); });
}

// Runs `onSuccess` before returning when already connected. Otherwise one of the two runs later,
// or `onFail` at once when offline or when another request is waiting.
void GooglePlayCloudSaveProvider::EnsureSignIn(Callback onSuccess, Callback onFail) {
    if (_googlePlay->IsConnected())
        return onSuccess();
    if (!Device::IsInternetReachable()) {
        Log::Warn("There is not Internet connection");
        return onFail();
    }
    // A filled callback marks a sign-in under way. Going on would overwrite the request that waits
    // for it, so the newcomer fails instead.
    if (_onServiceConnectSuccess)
        return onFail();
    _onServiceConnectSuccess = std::move(onSuccess);
    _onServiceConnectFail = std::move(onFail);
    // Subscribed before Connect, so that a change raised during that call isn't missed.
    _googlePlay->OnConnectStateChange.Subscribe(this, &GooglePlayCloudSaveProvider::GooglePlay_OnConnectStateChange);
    _googlePlay->Connect();
}

void GooglePlayCloudSaveProvider::GooglePlay_OnConnectStateChange(EConnectState state) {
    // Not a result yet, so the request stays parked.
    if (state == EConnectState::Connecting)
        return;
    _googlePlay->OnConnectStateChange.UnsubscribeAll(this);
    // Both fields are emptied before either callback runs. An event handler called from there may
    // start another request, which would otherwise be refused as a second one.
    const Callback onSuccess = std::exchange(_onServiceConnectSuccess, nullptr);
    const Callback onFail = std::exchange(_onServiceConnectFail, nullptr);
    if (state == EConnectState::Connected)
        return onSuccess();
    Log::Warn("Error: Couldn't connect to Google Play Services");
    onFail();
}

void GooglePlayCloudSaveProvider::OpenSlot(const std::string& name, std::string_view warning,
                                           std::function<void(SavedGame)> onOpen, Callback onFail) {
    // Copies `warning` as a view, not its characters, so callers must pass text that outlives the
    // request, such as a literal.
    const auto opened = [=](ESavedGameStatus status, SavedGame slot) {
        Succeeded(status, warning) ? onOpen(slot) : onFail();
    };
    EnsureSignIn([this, name, opened] { Service().Open(name, ReadNetworkOnly, {this, opened}); }, onFail);
}

// The two fields change together: a new base without a new moment would count the time since the
// old one twice.
void GooglePlayCloudSaveProvider::SetTimePlayed(float seconds) {
    _totalTimePlayedOnLastSave = seconds;
    _lastSaveTime = Time::Game();
}

void GooglePlayCloudSaveProvider::StoreTimePlayed() const {
    // Writes the total but leaves the base alone, so storing repeatedly doesn't add the same time
    // again.
    Preferences::SetFloat(timePlayedKey, TotalTimePlayed());
    Preferences::Save();
}

}
