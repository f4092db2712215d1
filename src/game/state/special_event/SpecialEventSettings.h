#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/time/DateTime.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

enum class EStartEventMode {
    /// Everybody plays between the two dates.
    OnBeginDate,
    /// The player's clock starts at their first entry; the dates only bound when that can be.
    OnUserEnters,
};

/// An event's theme, as its position among the player's badges.
enum class EEventBadge {
    Winter = 12,
    StValentine = 4,
    StPatrick = 5,
    EasterEgg = 6,
    GeekPride = 7,
    IndependenceDay = 8,
    SummerHolidays = 9,
    CatDay = 10,
    BackToSchool = 11,
    Halloween = 3,
    Thanksgiving = 13,
    Christmas = 2,
};

/// When an event runs and what it pays. Its version name begins the names of all the event scene's own save files.
class SpecialEventSettings final : public PersistenceSettings {
public:
    static void Describe(Type<SpecialEventSettings>& type);

    EStartEventMode StartEventMode() const { return _startEventMode; }
    /// In seconds, for `OnUserEnters`.
    int Duration() const { return _duration; }
    double BeginTimestamp() const { return _begin.Timestamp(); }
    double EndTimestamp() const { return _end.Timestamp(); }

    EEventBadge BadgePosition() const { return _badge; }
    Scene* GetScene() const { return _scene; }
    /// The seconds before the invitation may show itself again.
    float AutoShowNoticeDelay() const { return _autoShowNoticeDelay; }

    // What is left of the first at the end is paid in the second, one for one.
    CurrencyController& ExchangeCurrency() const { return *_exchangeCurrency; }
    CurrencyController& RewardCurrency() const { return *_rewardCurrency; }

private:
    EStartEventMode _startEventMode = EStartEventMode::OnBeginDate;
    int _duration = 0;
    DateTime _begin;
    DateTime _end;
    EEventBadge _badge = EEventBadge::SummerHolidays;
    Scene* _scene = nullptr;
    float _autoShowNoticeDelay = 0;
    CurrencyController* _exchangeCurrency = nullptr;
    CurrencyController* _rewardCurrency = nullptr;
};

}
