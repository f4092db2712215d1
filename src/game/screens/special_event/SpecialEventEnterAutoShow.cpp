/*
 * Decides when the event's invitation opens by itself. Decide is the hub: it runs at the start, on
 * a fitting link, when the event begins and after each wait for other screens. It asks IsDue,
 * which weighs links against the record in the preferences, and then leaves the opening to
 * ShowWhenFree. Show writes that record and Forget erases it once the event has ended.
 */
#include "game/screens/special_event/SpecialEventEnterAutoShow.h"

#include "framework/core/log/Log.h"
#include "framework/core/modules/When.h"
#include "framework/core/time/TimeHelper.h"
#include "game/screens/market/video_rewards/OfflineRewardScreen.h"
#include "game/screens/special_event/SpecialEventEnterScreen.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

#include <charconv>

namespace com::Ostavel::Mirefold {
namespace {

bool LeadsToEvent(std::string_view link) {
    return link.find("special-event") != std::string_view::npos;
}

std::optional<double> ReadTimestamp(std::string_view text) {
    double timestamp = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), timestamp);
    // The whole text must be a number: "12abc" and an empty text are refused. The finite check is
    // needed because from_chars also accepts "inf" and "nan".
    const bool isWhole = error == std::errc() && end == text.end();
    return isWhole && std::isfinite(timestamp) ? std::optional(timestamp) : std::nullopt;
}

}

void SpecialEventEnterAutoShow::Describe(Type<SpecialEventEnterAutoShow>& type) {
    type.Extends<Behaviour>()
        .FromScene("offlineRewardView", &SpecialEventEnterAutoShow::_offlineRewardView)
        .Field("specialEventModule", &SpecialEventEnterAutoShow::_specialEventModule)
        .FromScene("specialEventEnterView", &SpecialEventEnterAutoShow::_specialEventEnterView);
}

void SpecialEventEnterAutoShow::Start() {
    WhenInitialized(this, _specialEventModule, [this] {
        SpecialEventController& event = _specialEventModule->Controller();
        event.OnEnd.Subscribe(this, &SpecialEventEnterAutoShow::Forget);
        Device::OnLinkActivated.Subscribe(this, &SpecialEventEnterAutoShow::Device_OnLinkActivated);
        Decide();
    });
}

void SpecialEventEnterAutoShow::Device_OnLinkActivated(const std::string& link) {
    if (!LeadsToEvent(link) || !_specialEventModule->HasController() || !_specialEventEnterView ||
        _specialEventEnterView->IsVisible())
        return;
    // Stays set while other screens are in the way, and is cleared only in Show.
    _isLinkPending = true;
    Decide();
}

void SpecialEventEnterAutoShow::Decide() {
    // Drops the earlier wait, so two of them cannot both open the popup.
    _wait.Kill();
    SpecialEventController& event = _specialEventModule->Controller();
    if (event.IsEventEnd()) {
        Forget();
        return;
    }
    if (IsDue())
        _wait = Routines::Run(this, ShowWhenFree());
    // Only a preview shown in an earlier run makes way for the start popup when the event begins in this one.
    else if (!event.IsEventActive() && !event.OnBegin.IsSubscribed(this, &SpecialEventEnterAutoShow::Decide))
        event.OnBegin.SubscribeOnce(this, &SpecialEventEnterAutoShow::Decide);
}

bool SpecialEventEnterAutoShow::IsDue() const {
    // A link overrides the record, so it opens the popup even if that was shown a moment ago.
    if (_isLinkPending || LeadsToEvent(Device::LaunchLink()))
        return true;
    const int shown = Preferences::GetInt(FlagKey(), Nothing);
    // Before the event only the preview counts, so it is due until it has been recorded.
    if (!_specialEventModule->Controller().IsEventActive())
        return shown != Preview;
    // With a delay of 3600 and a last showing at 10000, the popup is due again from 13600. A
    // missing or unreadable timestamp makes it due at once.
    const std::optional<double> lastShown = ReadTimestamp(Preferences::GetString(TimestampKey()));
    return shown != StartPopup || !lastShown ||
           TimeHelper::GetTimestamp() >= *lastShown + _specialEventModule->Settings().AutoShowNoticeDelay();
}

Routine SpecialEventEnterAutoShow::ShowWhenFree() {
    co_await Seconds(0.1);
    // The offline reward goes first, even if it has only been announced and is not on the stack
    // yet.
    if (ViewManager::CurrentScreens().empty() && !_offlineRewardView->WillBeShow()) {
        Show();
        co_return;
    }
    Routine wait = ViewManager::UntilStackIsEmpty({.afterAnnounced = true});
    co_await wait;
    // Asks again instead of showing, because the event may have begun or ended during the wait.
    Decide();
}

void SpecialEventEnterAutoShow::Show() {
    if (!_specialEventEnterView)
        return;
    if (_specialEventModule->Controller().IsEventActive()) {
        Log::Event("Autoshow special event start popup");
        Preferences::SetInt(FlagKey(), StartPopup);
        // The default format keeps enough digits for ReadTimestamp to get the same double back.
        Preferences::SetString(TimestampKey(), fmt::format("{}", TimeHelper::GetTimestamp()));
    } else {
        Log::Event("Autoshow special event preview popup");
        // Needs no timestamp, since IsDue reads that only while the event is active.
        Preferences::SetInt(FlagKey(), Preview);
    }
    _isLinkPending = false;
    _specialEventEnterView->Show();
}

void SpecialEventEnterAutoShow::Forget() {
    _wait.Kill();
    Preferences::DeleteKey(FlagKey());
    Preferences::DeleteKey(TimestampKey());
}

std::string SpecialEventEnterAutoShow::FlagKey() const {
    // The version name is part of the key, so an event under another name starts with no record.
    return _specialEventModule->Settings().VersionName() + "SpecialEventAutoShow";
}

}
