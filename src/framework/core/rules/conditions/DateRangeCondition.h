#pragma once

#include "framework/core/rules/conditions/ConditionController.h"
#include "framework/core/time/CalendarTimers.h"

namespace com::Ostavel::HalcyraFramework {

class DateRangeCondition;
class RemoteConfig;

/// The stored form of a date range, and also the remote document that can move one.
struct DateRangeConditionConfig {
    static void Describe(Type<DateRangeConditionConfig>& type);
    /// Throws DataError.
    static DateRangeConditionConfig Get(std::string_view json);

    DateRangeConditionConfig() = default;
    explicit DateRangeConditionConfig(const DateRangeCondition& condition);
    std::shared_ptr<DateRangeCondition> Get() const;

    bool Enabled = false;
    DateTime From;
    DateTime To;
};

/// Complete from one date until another. Its controllers share its two timers, so give each range one user.
class DateRangeCondition final : public ICondition {
public:
    static void Describe(Type<DateRangeCondition>& type);

    explicit DateRangeCondition(DateTime begin = {}, DateTime end = {});

    /// First reads the remote dates again.
    std::shared_ptr<IConditionController> GetController() const override;
    using ICondition::GetController;

    // The timers in force: the authored ones, unless the last GetController found a remote document.
    const std::shared_ptr<FixedDateTimeTimer>& BeginDate() const { return (_remote ? *_remote : _authored).begin; }
    const std::shared_ptr<FixedDateTimeTimer>& EndDate() const { return (_remote ? *_remote : _authored).end; }

private:
    struct Timers {
        std::shared_ptr<FixedDateTimeTimer> begin;
        std::shared_ptr<FixedDateTimeTimer> end;
    };

    void SetBeginDate(DateTime date) { _authored.begin = std::make_shared<FixedDateTimeTimer>(date); }
    void SetEndDate(DateTime date) { _authored.end = std::make_shared<FixedDateTimeTimer>(date); }
    std::optional<Timers> ReadRemote() const;

    Timers _authored;
    mutable std::optional<Timers> _remote;
    bool _useRemoteConfig = false;
    std::string _remoteConfigKey;
    RemoteConfig* _remoteConfig = nullptr;
};

class DateRangeConditionController final : public YesNoControllerOf<DateRangeCondition> {
public:
    explicit DateRangeConditionController(const DateRangeCondition& condition);

    bool Check() override { return _completed; }
    void Stop() override;

private:
    void Attach() override;
    /// False when the range is over.
    bool WatchEnd();

    std::shared_ptr<FixedDateTimeTimer> _beginDate;
    std::shared_ptr<FixedDateTimeTimer> _endDate;
};

}
