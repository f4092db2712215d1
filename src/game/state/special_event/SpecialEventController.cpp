/*
 * Keeps the event's clock and carries winnings from the event's scene to the main one through the
 * save data. Setup restores the saved state and works out the begin and end times; Init then polls
 * until each has come and, in the event's scene, records the currency and cards as they change.
 * TakeReward pays that record out and empties it. Setup must run before Init, which chooses its
 * poll from the times that Setup leaves.
 */
#include "game/state/special_event/SpecialEventController.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/economy/EconomyModule.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"

namespace com::Ostavel::Mirefold {

void SpecialEventController::Setup() {
    const SpecialEventSaveData& saved = _context.Persistence().Data();
    _isNotFirstSession = saved.IsNotFirstSession;
    _startTimestamp = saved.StartTimestamp;
    _currencyReward = saved.CurrencyReward;
    _cardsReward = saved.CardsReward;

    // Must follow the four copies above: it may start the event and save, and the save data is
    // filled from this controller, so a field not yet restored would be written with its default.
    SetTimes();
    // An end that has passed must not be announced again by every later scene.
    if (IsEventEnd())
        _beginTime = _endTime = 0;
}

void SpecialEventController::SetTimes() {
    const SpecialEventSettings& settings = _context.Settings();
    const bool startsOnEntry = settings.StartEventMode() == EStartEventMode::OnUserEnters;
    // A player who has entered before keeps the deadline set then. Otherwise entering the event's
    // scene starts the clock, and in the remaining cases the settings' dates apply.
    if (startsOnEntry && _startTimestamp > 0) {
        _endTime = TimeHelper::TimestampToRealTime(EndTimestamp());
    } else if (startsOnEntry && GameStateManager::IsSpecialEvent()) {
        Log::Trace("IsSpecialEvent");
        StartEvent();
    } else {
        // With fixed dates, a begin that has passed leaves the begin time at 0, so Init waits for
        // the end and OnBegin is not raised.
        if (startsOnEntry || TimeHelper::GetTimestamp() < settings.BeginTimestamp())
            _beginTime = TimeHelper::TimestampToRealTime(settings.BeginTimestamp());
        _endTime = TimeHelper::TimestampToRealTime(settings.EndTimestamp());
    }
}

void SpecialEventController::StartEvent() {
    // Saved at once, so that a later Setup finds a start above 0 and keeps this deadline instead
    // of starting a new one.
    _startTimestamp = TimeHelper::RealTimeToTimestamp(Time::Real());
    _endTime = Time::Real() + _context.Settings().Duration();
    _context.Persistence().Save();
}

// In on-entry mode a start of 1000 and a duration of 3600 give 4600. Before the first entry the
// start is 0 and the result is just 3600, no real date, which is why SetTimes tests the start
// first.
double SpecialEventController::EndTimestamp() const {
    const SpecialEventSettings& settings = _context.Settings();
    return settings.StartEventMode() == EStartEventMode::OnUserEnters ? _startTimestamp + settings.Duration()
                                                                      : settings.EndTimestamp();
}

void SpecialEventController::Init() {
    // A pending begin comes first, as CheckEventBegin goes on to poll for the end. When neither
    // time is above 0 there is nothing left to announce and no poll runs.
    if (_beginTime > 0)
        Poll(&SpecialEventController::CheckEventBegin);
    else if (_endTime > 0)
        Poll(&SpecialEventController::CheckEventEnd);

    if (!GameStateManager::IsSpecialEvent())
        return;
    // Comes before the subscriptions, so the restarted balances do not pass through the recording.
    if (!_isNotFirstSession)
        BeginFirstSession();
    RecordWinnings();
}

void SpecialEventController::Dispose() {
    _poll.Kill();
    _recording.reset();
    OnBegin.Clear();
    OnEnd.Clear();
    OnTakeReward.Clear();
}

void SpecialEventController::Poll(void (SpecialEventController::*check)()) {
    // One handle serves both checks, so starting one ends the other.
    _poll.Kill();
    _poll = Routines::Every(this, 1, std::bind_front(check, this));
}

void SpecialEventController::CheckEventBegin() {
    if (Time::Real() < _beginTime)
        return;
    _beginTime = 0;
    // Before the raise, so that a listener who leaves the scene stops this poll too.
    Poll(&SpecialEventController::CheckEventEnd);
    OnBegin.Raise();
}

void SpecialEventController::CheckEventEnd() {
    if (!IsEventEnd())
        return;
    // Both lines come before the raise: listeners already see an end time of 0, which IsEventEnd
    // counts as ended, and the end is announced only once.
    _poll.Kill();
    _endTime = 0;
    OnEnd.Raise();
}

void SpecialEventController::BeginFirstSession() {
    Log::Trace("_isNotFirstSession");
    // The balances started anew land with the record that says so, or wait with it.
    SaveTransaction beginning;
    for (CurrencyController* currency : _context.Currencies())
        currency->Restart();
    // Only changes are recorded from here on, and a starting balance may never change.
    _currencyReward = _context.Settings().ExchangeCurrency().Value();
    _isNotFirstSession = true;
    _context.GetEconomyModule().Persistence().SaveAsync();
    _context.Persistence().SaveAsync();
}

void SpecialEventController::RecordWinnings() {
    // Replacing the owner drops any earlier subscriptions, so a repeated call does not record each
    // change twice.
    Tracked* owner = &_recording.emplace();
    CurrencyController& currency = _context.Settings().ExchangeCurrency();
    currency.OnChange.Subscribe(owner, [this, &currency] {
        _currencyReward = currency.Value();
        _context.Persistence().SaveAsync();
    });

    for (const auto& card : _context.GetCardsModule().Controller().Cards()) {
        const auto record = [this, changed = card.get()] { Record(*changed); };
        card->OnQuantityChange.Subscribe(owner, record);
        card->OnLevelChange.Subscribe(owner, record);
        card->OnViewed.Subscribe(owner, record);
        card->OnLevelUpgradeNotifiedChange.Subscribe(owner, record);
    }
}

// Stores the card's whole state, one entry per key. If A, B and then A again change, the list
// stays A, B, with A's entry brought up to date in place.
void SpecialEventController::Record(const Card& card) {
    const CardData data(card);
    if (const auto known = std::ranges::find(_cardsReward, data.key, &CardData::key); known != _cardsReward.end())
        *known = data;
    else
        _cardsReward.push_back(data);
    _context.Persistence().SaveAsync();
}

void SpecialEventController::TakeReward() {
    // Groups the payment, the cards and the emptied record, so that a reward is not saved as paid
    // while the record still offers it.
    SaveTransaction taking;
    CurrencyController& currency = _context.Settings().RewardCurrency();
    currency.Add(_currencyReward);
    currency.Context()->Persistence().SaveAsync();

    CardsModule& cards = _context.GetCardsModule();
    CardQuantities copiesAdded;
    // Event cards and collection cards are separate objects matched by key. One without a twin is
    // logged and skipped, and the rest are still added.
    for (const CardData& data : _cardsReward) {
        if (Card* twin = cards.Controller().GetCardByKey(data.key))
            copiesAdded.push_back({&twin->Model(), twin->AddCardWithData(data)});
        else
            Log::Warn("The event's card {0} has no twin in the collection", data.key);
    }
    cards.SaveAsync();

    // Raised while the record still holds the reward, so listeners get the amounts paid. The
    // clearing that follows turns CanTakeReward false.
    OnTakeReward.Raise(_context.Settings().VersionName(), _currencyReward, copiesAdded);
    _currencyReward = 0;
    _cardsReward.clear();
    _context.Persistence().SaveAsync();
}

void SpecialEventController::DeleteSpecialEventFiles() const {
    const std::string& prefix = _context.Settings().VersionName();
    // Every save begins with an empty name.
    if (prefix.empty())
        return;
    // Pending writes go first, so that none lands after the removal and brings a file back.
    FileWriter::Flush();
    for (const std::string& name : Files::FilesIn(DataFolder::Path())) {
        if (name.starts_with(prefix))
            Files::Remove(DataFolder::Path() / name);
    }
}

void SpecialEventController::TestStart(int delay, int duration) {
    DeleteSpecialEventFiles();
    _beginTime = Time::Real() + delay;
    _endTime = _beginTime + duration;
}

}
