#pragma once

#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "game/state/cards/CardModel.h"
#include "game/state/cards/CardsSaveData.h"

namespace com::Ostavel::Mirefold {

class SpecialEventModule;

/// Keeps the event's clock, records what the player wins in the event's scene, and hands that over to the main game
/// once the event has ended.
class SpecialEventController final : public Tracked {
public:
    // The window, on the real-time clock. Each time becomes 0 once it has been announced, and is negative when it
    // lies before the start of this run.
    double BeginTime() const { return _beginTime; }
    double EndTime() const { return _endTime; }
    double TimeToBegin() const { return _beginTime - Time::Real(); }
    double TimeToEnd() const { return _endTime - Time::Real(); }
    bool IsEventActive() const { return Time::Real() >= _beginTime && !IsEventEnd(); }
    bool IsEventEnd() const { return Time::Real() >= _endTime; }

    // The player's own dates.
    /// 0 until the player has entered an event that starts on entry.
    double StartTimestamp() const { return _startTimestamp; }
    double EndTimestamp() const;
    bool IsNotFirstSession() const { return _isNotFirstSession; }

    // The reward, as it stands.
    double CurrencyReward() const { return _currencyReward; }
    /// In the order they were first won.
    const std::vector<CardData>& CardsReward() const { return _cardsReward; }
    bool CanTakeReward() const { return IsEventEnd() && (_currencyReward > 0 || !_cardsReward.empty()); }
    /// For the main scene.
    void TakeReward();

    // Debug aids. Neither of the last two starts a poll.
    void DeleteSpecialEventFiles() const;
    void TestStart(int delay, int duration);
    void TestEnd(int delay) { _endTime = Time::Real() + delay; }

    // For the module, in this order.
    explicit SpecialEventController(SpecialEventModule& context) : _context(context) {}
    void Setup();
    void Init();
    void Dispose();

    Event<> OnBegin;
    /// Not raised for an event that had ended before the scene was loaded.
    Event<> OnEnd;
    /// With the version name, the currency and the copies that each card gained.
    Event<const std::string&, double, const CardQuantities&> OnTakeReward;

private:
    void SetTimes();
    void StartEvent();
    void Poll(void (SpecialEventController::*check)());
    void CheckEventBegin();
    void CheckEventEnd();

    void BeginFirstSession();
    void RecordWinnings();
    void Record(const Card& card);

    SpecialEventModule& _context;
    bool _isNotFirstSession = false;
    double _beginTime = 0;
    double _endTime = 0;
    double _startTimestamp = 0;
    double _currencyReward = 0;
    std::vector<CardData> _cardsReward;
    RoutineHandle _poll;
    /// Owns the subscriptions to the event's currency and cards.
    std::optional<Tracked> _recording;
};

}
