/*
 * Runs one generator: its cycle timer, the amount each cycle makes, its upgrades and its
 * multipliers. A load goes through SetData, SetProgressionValues and Init, in that order, as each
 * builds on the last. From then on Produce counts the cycle down, Store holds the result, and
 * Collect pays it and starts the next cycle. Rate is the seconds a cycle takes and power is what
 * it yields; both are cached, so a change of level or multiplier has to refresh them along with
 * the planned upgrade.
 */
#include "framework/production/generators/Generator.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {
namespace {

/// Takes the milestones between two levels into a multiplier, or out of it; true when it gained any.
template <class Factor>
bool PassMilestones(Factor& multiplier, const Milestones<Factor>& milestones, std::uint32_t from, std::uint32_t to) {
    // Works in both directions, provided a range that runs backwards gives a factor of 1. Passing
    // a factor of 3 upwards takes a multiplier of 2 to 2 * 3 / 1 = 6, and passing it downwards
    // takes 6 back to 6 * 1 / 3 = 2.
    const Factor gained = milestones.Between(from, to).factor;
    multiplier = multiplier * gained / milestones.Between(to, from).factor;
    return gained != 1;
}

}

void Generator::SetLevel(std::uint32_t level) {
    const std::uint32_t previous = std::exchange(_level, level);
    if (level == previous)
        return;
    _context->Progression().SetMinLevel();
    if (PassMilestones(_rateMultiplier, Settings().RateMilestones(), previous, level))
        OnLevelRateMultiplierChange.Raise();
    if (PassMilestones(_powerMultiplier, Settings().PowerMilestones(), previous, level))
        OnLevelPowerMultiplierChange.Raise();

    const float rate = RateAt(_level);
    // Must come before SetRate, because it compares the new rate with the old one still in _rate.
    // SetPower in turn needs the new rate.
    FitCycleTo(rate);
    SetRate(rate);
    SetPower(PowerAt(_level, _rate));
    PlanNextUpgrade();
    // Raised last, when rate, power and the next upgrade all fit the new level. A drop in level
    // raises nothing here.
    if (level > previous)
        OnLevelChange.Raise(level - previous);
}

void Generator::SetNextUpgradeLevels(std::uint32_t levels) {
    // A step of 0, as GetNextUpgradeLevels gives when nothing is affordable, becomes 1. At level 0
    // the step is stored without a new plan; SetLevel makes one when the level changes.
    levels = std::max(levels, 1u);
    if (std::exchange(_nextUpgradeLevels, levels) == levels || _level == 0)
        return;
    PlanNextUpgrade();
    OnNextUpgradeLevelsChange.Raise();
}

void Generator::Upgrade() {
    // A listener may choose another step, but what was announced is what is bought.
    const std::uint32_t level = NextLevel();
    // Copied because a listener that changes the step makes PlanNextUpgrade overwrite
    // _upgradeCost.
    const double cost = _upgradeCost;
    OnBeforeUpgrade.Raise(NextUpgradeLevels(), cost);
    CurrencyController& currency = *_context->PurchaseCurrency();
    currency.Substract(cost);
    SetLevel(level);
    // The level and the balance are kept by different modules, so both have to be saved.
    _context->Persistence().WaitAndSaveAsync();
    currency.Context()->Persistence().WaitAndSaveAsync();
}

std::uint32_t Generator::GetMaxUpgradeLevels(double softCurrency) const {
    return Saturate<std::uint32_t>(_model.MaxLevelsUpgradeEquation().Calc({_level, softCurrency}));
}

std::uint32_t Generator::GetNextUpgradeLevels(double softCurrency) const {
    // Stops an upgrade at the nearest milestone of either kind. At level 7 with milestones at 10
    // and 25, the step is at most 10 - 7 = 3, even if 5 levels are affordable.
    const std::uint32_t milestone =
        std::min(Settings().PowerMilestones().LevelAbove(_level), Settings().RateMilestones().LevelAbove(_level));
    return std::min(GetMaxUpgradeLevels(softCurrency), milestone - _level);
}

double Generator::GetPowerPerSecond(bool discardTemporary) const {
    // Temporary multipliers are part of the power, so they are divided out again on request.
    return PowerPerSecond() / (discardTemporary ? _powerTemporaryMultiplier : 1);
}

double Generator::GetNextLevelPowerPerSecond(bool discardTemporary) const {
    return _nextLevelPower / ActualNextLevelRate() / (discardTemporary ? _powerTemporaryMultiplier : 1);
}

double Generator::GetTimeGeneration(float timeElapsed) const {
    if (!(_autoCollect && timeElapsed > 0 && _rate > 0 && ActualRate() > 0))
        return 0;
    // Pays for whole cycles, without temporary multipliers. With 100 seconds, a cycle of 30, a
    // power of 50 and a temporary multiplier of 2, that is 3 * 50 / 2 = 75.
    return Saturate<int>(timeElapsed / ActualRate()) * _power / _powerTemporaryMultiplier;
}

void Generator::SetNextGenerationTimeLeft(float timeLeft) {
    // The new time is stored even where the event is held back.
    if (std::exchange(_nextGenerationTimeLeft, timeLeft) != timeLeft && RateNotOverflows())
        OnNextCollectTimeChange.Raise();
}

void Generator::Store() {
    Hold(_power);
}

void Generator::Collect() {
    // Emptied before the currency is added, so a listener that calls Collect again adds 0. The
    // empty store is also what lets Produce run again.
    const double amount = std::exchange(_currencyStored, 0);
    _context->CollectCurrency()->Add(amount);
    OnCurrencyCollect.Raise(amount);
    SetNextGenerationTimeLeft(ActualRate() + _nextGenerationTimeLeft);
}

Milestone<float> Generator::CurrentRateMultiplier() const {
    return Settings().RateMilestones().Current(_level);
}

Milestone<float> Generator::NextRateMultiplier() const {
    return Settings().RateMilestones().Next(_level);
}

float Generator::NextLevelRateMultiplier() const {
    // The combined factor of the milestones that the planned upgrade would pass.
    return Settings().RateMilestones().Between(_level, NextLevel()).factor;
}

Milestone<double> Generator::CurrentPowerMultiplier() const {
    return Settings().PowerMilestones().Current(_level);
}

Milestone<double> Generator::NextPowerMultiplier() const {
    return Settings().PowerMilestones().Next(_level);
}

double Generator::NextLevelPowerMultiplier() const {
    return Settings().PowerMilestones().Between(_level, NextLevel()).factor;
}

void Generator::ImprovePowerMultiplier(double multiplier, bool isTemporary) {
    // _powerMultiplier holds milestones and improvements together. The temporary share is also
    // tracked on its own, so that it can be taken out of the figures above.
    _powerMultiplier *= multiplier;
    if (isTemporary)
        _powerTemporaryMultiplier *= multiplier;
    MultiplyPower(multiplier);
}

void Generator::DecreasePowerMultiplier(double divider, bool isTemporary) {
    // Undoes an improvement, and so needs the same number and the same flag that were passed to
    // ImprovePowerMultiplier. The divider must not be 0.
    _powerMultiplier /= divider;
    if (isTemporary)
        _powerTemporaryMultiplier /= divider;
    MultiplyPower(1 / divider);
}

void Generator::ImproveRateMultiplier(float multiplier, bool) {
    // A factor below 1 makes the generator faster, since the rate is a duration.
    _rateMultiplier *= multiplier;
    MultiplyRate(multiplier);
}

void Generator::DecreaseRateMultiplier(float divider, bool) {
    _rateMultiplier /= divider;
    MultiplyRate(1 / divider);
}

void Generator::ImproveUpgradeCostMultiplier(float multiplier, bool) {
    _upgradeCostMultiplier *= multiplier;
    MultiplyUpgradeCost(multiplier);
}

void Generator::DecreaseUpgradeCostMultiplier(float divider, bool) {
    _upgradeCostMultiplier /= divider;
    MultiplyUpgradeCost(1 / divider);
}

void Generator::Setup(GeneratorsModule& context, int index) {
    _context = &context;
    _index = index;
}

void Generator::SetData(const GeneratorData& data) {
    // Sets the fields directly, without events or derived values. Rate, power and cost are not
    // right until SetProgressionValues has run.
    _level = data.level;
    _nextGenerationTimeLeft = data.TimeLeft();
    _storedAtSave = data.CurrencyStored();
}

void Generator::SetProgressionValues() {
    // Rebuilds both multipliers from the milestones alone and overwrites what was there, so it has
    // to run before other features apply their improvements.
    _powerMultiplier = Settings().PowerMilestones().UpTo(_level).factor;
    _rateMultiplier = Settings().RateMilestones().UpTo(_level).factor;
    SetRate(RateAt(_level));
    SetPower(PowerAt(_level, _rate));
    PlanNextUpgrade();
}

void Generator::Init() {
    // Comes first because CatchUpCycle treats a generator that collects by itself differently.
    WatchAutoCollect();
    if (_level > 0)
        CatchUpCycle();
    _context->Progression().OnGlobalLevelPowerMultipliersChange.Subscribe(this, &Generator::MultiplyPower);
    _context->Progression().OnGlobalLevelRateMultipliersChange.Subscribe(this, &Generator::MultiplyRate);
    _context->GetModulesManager()->OnLoadComplete.SubscribeOnce(this, &Generator::RevalueStored);
}

void Generator::Produce(float seconds) {
    // A stored amount stops the timer: the next cycle waits until Collect has emptied the store.
    if (_level == 0 || _currencyStored != 0)
        return;
    // Stops at exactly 0, and time beyond the end is not carried over. With 0.2 seconds left and
    // 0.5 passed, the next cycle still starts at full length.
    SetNextGenerationTimeLeft(_nextGenerationTimeLeft - std::min(seconds, _nextGenerationTimeLeft));
    if (_nextGenerationTimeLeft > 0)
        return;
    Store();
    if (_autoCollect)
        Collect();
}

void Generator::Restart() {
    // Has to come before the resets, since it may set a new time left. It takes the milestone
    // factors out again, while improvements made by other features stay in the multipliers.
    SetLevel(0);
    _nextGenerationTimeLeft = 0;
    _currencyStored = 0;
    _storedAtSave = 0;
}

void Generator::Dispose() {
    DropAutoCollectCondition();
    // An event added to the class must be added here too, or its listeners outlive the generator's
    // use.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &OnBeforeUpgrade, &OnLevelChange, &OnAutoCollect, &OnLevelPowerMultiplierChange,
             &OnLevelRateMultiplierChange, &OnPowerMultiplierChange, &OnRateMultiplierChange,
             &OnUpgradeCostMultiplierChange, &OnNextCollectTimeChange, &OnNextUpgradeLevelsChange, &OnCurrencyCollect,
             &OnCurrencyStore})
        event->Clear();
}

const GeneratorsSettings& Generator::Settings() const {
    return _context->Settings();
}

std::uint32_t Generator::NextLevel() const {
    // Added as doubles, because the sum could wrap around in 32 bits: from 4294967295, one more
    // level stays at 4294967295.
    return Saturate<std::uint32_t>(static_cast<double>(_level) + NextUpgradeLevels());
}

bool Generator::RunsOnOwnTime(float rate) const {
    // A cycle no longer than MaxRate is too short to be run singly. CycleOf replaces it with a
    // constant length, and PowerAt makes up for the difference.
    return rate > Settings().MaxRate();
}

float Generator::CycleOf(float rate) const {
    return RunsOnOwnTime(rate) ? rate : Settings().ConstantRate();
}

float Generator::RateAt(std::uint32_t level, float milestones) const {
    // _rateMultiplier already covers the milestones up to the current level, so the milestones
    // argument carries just those that a planned level would add.
    return _rateMultiplier * static_cast<float>(_model.RateEquation().Calc(level)) * milestones *
           _context->Progression().GlobalRateMultiplier();
}

double Generator::PowerAt(std::uint32_t level, float rate, double milestones) const {
    // How many real cycles fit into the one that is run. At a rate of 0.2 and a constant cycle of
    // 1 second, each run yields 1 / 0.2 = 5 times the power. A rate of 0 or less counts as one
    // cycle and avoids the division.
    const float cyclesInOne = rate > 0 ? CycleOf(rate) / rate : 1;
    return _model.PowerEquation().Calc(level) * _powerMultiplier * milestones * cyclesInOne *
           _context->Progression().GlobalPowerMultiplier();
}

void Generator::SetRate(float rate) {
    // The total per second is marked for recalculation just when the value really changes.
    if (std::exchange(_rate, rate) != rate)
        _context->Controller().SetPowerPerSecondDirty();
}

void Generator::SetPower(double power) {
    if (std::exchange(_power, power) != power)
        _context->Controller().SetPowerPerSecondDirty();
}

void Generator::PlanNextUpgrade() {
    _upgradeCost = _model.UpgradeCostEquation().Calc({_level, NextUpgradeLevels()}) * _upgradeCostMultiplier;
    // The next rate is needed first, because the next power depends on it. All three values must
    // be planned again whenever the level, the step or a milestone multiplier changes.
    _nextLevelRate = RateAt(NextLevel(), NextLevelRateMultiplier());
    _nextLevelPower = PowerAt(NextLevel(), _nextLevelRate, NextLevelPowerMultiplier());
}

/// A running cycle keeps the share it has done, and a shop that was just bought begins its first.
void Generator::FitCycleTo(float rate) {
    const float timeLeft = _nextGenerationTimeLeft;
    if (timeLeft <= 0) {
        // SetLevel has already stored the new level, so 1 with no time left means the first
        // purchase. At a higher level it means a finished cycle that is held, and its time stays
        // at 0.
        if (_level == 1)
            SetNextGenerationTimeLeft(rate);
    } else if (rate != _rate && (RunsOnOwnTime(rate) || RunsOnOwnTime(_rate))) {
        SetNextGenerationTimeLeft(_rate > 0 ? CycleOf(rate) / _rate * timeLeft : CycleOf(rate));
    }
}

void Generator::MultiplyPower(double multiplier) {
    if (multiplier == 1)
        return;
    // Scales the cached values in place. The caller has already put the same factor into a
    // multiplier that PowerAt reads, so a later recalculation gives the same result.
    SetPower(_power * multiplier);
    _nextLevelPower *= multiplier;
    OnPowerMultiplierChange.Raise();
}

void Generator::MultiplyRate(float multiplier) {
    if (multiplier == 1)
        return;
    SetRate(_rate * multiplier);
    // The saved time left already includes the multipliers that are applied again during loading.
    if (_context->GetModulesManager()->IsLoaded())
        SetNextGenerationTimeLeft(_nextGenerationTimeLeft * multiplier);
    _nextLevelRate *= multiplier;
    // Recalculated, not scaled, because power depends on the rate for short cycles. With a
    // constant cycle of 1 second, going from a rate of 0.2 to 0.1 raises the cycles per run from 5
    // to 10 and doubles the power.
    SetPower(PowerAt(_level, _rate));
    _nextLevelPower = PowerAt(NextLevel(), _nextLevelRate, NextLevelPowerMultiplier());
    OnRateMultiplierChange.Raise();
}

void Generator::MultiplyUpgradeCost(float multiplier) {
    if (multiplier == 1)
        return;
    // Adjusts the cost already planned; later plans get the factor from _upgradeCostMultiplier.
    _upgradeCost *= multiplier;
    OnUpgradeCostMultiplierChange.Raise();
}

void Generator::WatchAutoCollect() {
    if (!_model.AutoCollectCondition())
        return;
    _autoCollectConditionController = _model.AutoCollectCondition()->GetController();
    // Start tells whether the condition is already met. If so, the controller is dropped at once;
    // if not, it is kept until it completes.
    _autoCollect = _autoCollectConditionController->Start();
    if (_autoCollect)
        DropAutoCollectCondition();
    else
        _autoCollectConditionController->OnComplete.Subscribe(this, &Generator::BeginAutoCollect);
}

void Generator::BeginAutoCollect() {
    _autoCollect = true;
    DropAutoCollectCondition();
    OnAutoCollect.Raise(*this);
    // Pays a cycle that was waiting to be collected by hand. Without this the timer would stay
    // stopped, as Produce does nothing while an amount is stored.
    if (_currencyStored != 0)
        Collect();
}

void Generator::DropAutoCollectCondition() {
    // The member is cleared before Dispose, so a repeated call finds null and does nothing.
    if (const auto controller = std::exchange(_autoCollectConditionController, nullptr))
        controller->Dispose();
}

/// Only moves the cycle on; the offline reward pays for the cycles that were missed. A cycle that was held when the
/// game saved is held again for what it made then, whatever levels were bought after it ended.
void Generator::CatchUpCycle() {
    const float away = std::min(Settings().MaxOfflineTime(), _context->Persistence().TimeSinceLastSave());
    // The time away is capped by MaxOfflineTime, and a negative one, as from a clock set back,
    // counts as 0 and does not lengthen the cycle.
    _nextGenerationTimeLeft -= std::max(away, 0.0f);
    if (_nextGenerationTimeLeft > 0 || _rate <= 0)
        return;
    SetNextGenerationTimeLeft(_autoCollect ? std::fmod(-_nextGenerationTimeLeft, _rate) : 0);
    if (!_autoCollect)
        Hold(_storedAtSave > 0 ? _storedAtSave : _power);
}

/// A cycle that ended while the game was closed was stored before the other features applied their multipliers.
void Generator::RevalueStored() {
    const bool isAsSaved = std::exchange(_storedAtSave, 0) > 0;
    // By now the other multipliers are in _power. An amount restored from the save keeps its
    // value, and a store that was emptied during loading is not filled again.
    if (_currencyStored != 0 && !isAsSaved)
        _currencyStored = _power;
}

void Generator::Hold(double amount) {
    // Replaces the stored amount and does not add to it, since at most one cycle is held at a
    // time.
    _currencyStored = amount;
    OnCurrencyStore.Raise();
}

}
