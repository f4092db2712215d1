/*
 * Builds one generator per model in the settings, owns them and applies shared changes to them in
 * index order. Construction, SetData, SetProgressionValues and Init bring the shops up in that
 * order; after that the update manager drives OnUpdate, which moves each cycle on by the same time
 * step. The total income is summed when first asked for and kept until SetPowerPerSecondDirty
 * drops it. A time jump turns that total into a payment.
 */
#include "framework/production/generators/GeneratorsController.h"

#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

GeneratorsController::GeneratorsController(GeneratorsModule& context) : _context(context) {
    for (GeneratorModel* model : context.Settings().Generators()) {
        // Taken before the generator is added, so it equals the place in the list: the first gets
        // 0. The module does not hold this controller yet, so Setup cannot reach it through the
        // module.
        const int index = static_cast<int>(_generators.size());
        _generators.emplace_back(model->GetController())->Setup(context, index);
    }
}

float GeneratorsController::MaxRate() const {
    return _context.Settings().MaxRate();
}

float GeneratorsController::ConstantRate() const {
    return _context.Settings().ConstantRate();
}

double GeneratorsController::TotalPowerPerSecond() const {
    if (!_totalPowerPerSecond)
        _totalPowerPerSecond = SumPowerPerSecond(false);
    return *_totalPowerPerSecond;
}

double GeneratorsController::GetTotalPowerPerSecond(bool discardTemporary) const {
    return discardTemporary ? SumPowerPerSecond(true) : TotalPowerPerSecond();
}

double GeneratorsController::SumPowerPerSecond(bool discardTemporary) const {
    double total = 0;
    for (const auto& generator : _generators)
        total += generator->GetPowerPerSecond(discardTemporary);
    return total;
}

void GeneratorsController::SetPowerPerSecondDirty() {
    // Dropped before the event, so a listener that reads the total gets a fresh sum.
    _totalPowerPerSecond.reset();
    OnTotalPowerPerSecondChange.Raise();
}

void GeneratorsController::SetNextUpgradeLevels(std::uint32_t levels) {
    ForEach(&Generator::SetNextUpgradeLevels, levels);
}

void GeneratorsController::SetNextUpgradeLevelsAsMaxLevel(double softCurrency) {
    // Each shop's step is worked out from the whole amount, not from a share of it, so the steps
    // together may cost more than the amount.
    for (const auto& generator : _generators)
        generator->SetNextUpgradeLevels(generator->GetNextUpgradeLevels(softCurrency));
}

void GeneratorsController::SetMaxUpgradeLevelsAsMaxLevel(double softCurrency) {
    for (const auto& generator : _generators)
        generator->SetNextUpgradeLevels(generator->GetMaxUpgradeLevels(softCurrency));
}

void GeneratorsController::AddGlobalPowerMultiplier(double multiplier, bool isTemporary) {
    ForEach(&Generator::ImprovePowerMultiplier, multiplier, isTemporary);
}

void GeneratorsController::AddGlobalRateMultiplier(float multiplier, bool isTemporary) {
    ForEach(&Generator::ImproveRateMultiplier, multiplier, isTemporary);
}

void GeneratorsController::AddGlobalUpgradeCostMultiplier(float multiplier, bool isTemporary) {
    ForEach(&Generator::ImproveUpgradeCostMultiplier, multiplier, isTemporary);
}

void GeneratorsController::SubstractGlobalPowerMultiplier(double divider, bool isTemporary) {
    ForEach(&Generator::DecreasePowerMultiplier, divider, isTemporary);
}

void GeneratorsController::SubstractGlobalRateMultiplier(float divider, bool isTemporary) {
    ForEach(&Generator::DecreaseRateMultiplier, divider, isTemporary);
}

void GeneratorsController::SubstractGlobalUpgradeCostMultiplier(float divider, bool isTemporary) {
    ForEach(&Generator::DecreaseUpgradeCostMultiplier, divider, isTemporary);
}

double GeneratorsController::GetTimeJumpPower(float time) const {
    // With no income yet, the first shop's next level sets the reward: 2 per second over 60
    // seconds gives 120. Without any shop the total is 0, and so is the jump.
    if (_context.Settings().UseMinRewardOnTimeJumps() && TotalPowerPerSecond() <= 0 && !_generators.empty())
        return _generators.front()->GetNextLevelPowerPerSecond(true) * time;
    return TotalPowerPerSecond() * time;
}

double GeneratorsController::TimeJump(float time) {
    // Fixed before the payment, so the value returned is what was paid even if the payment changes
    // the income.
    const double amount = GetTimeJumpPower(time);
    CurrencyController& currency = *_context.CollectCurrency();
    currency.Add(amount);
    // Both, so that a change that holds the jump holds what it paid.
    _context.Persistence().WaitAndSaveAsync();
    currency.Context()->Persistence().WaitAndSaveAsync();
    return amount;
}

void GeneratorsController::Restart() {
    _context.Progression().Restart();
    ForEach(&Generator::Restart);
    GeneratorsPersistenceManager& persistence = _context.Persistence();
    persistence.SaveAsync(WhileAlive(&persistence, [&persistence] { persistence.Clear(); }));
}

void GeneratorsController::SetData() {
    const std::vector<GeneratorData>& saved = _context.Persistence().Data().list;
    // Records match shops by position, so reordering the settings hands a shop another's record.
    // With 5 records and 7 shops the last two get none; surplus records are ignored.
    for (size_t index = 0; index < std::min(saved.size(), _generators.size()); ++index)
        _generators[index]->SetData(saved[index]);
}

void GeneratorsController::SetProgressionValues() {
    ForEach(&Generator::SetProgressionValues);
}

void GeneratorsController::Init() {
    ForEach(&Generator::Init);
    // Joins the updates only after every shop's Init, so no cycle runs on a shop that is not
    // ready.
    if (UpdateManager* manager = UpdateManager::Instance())
        manager->Add(this);
}

void GeneratorsController::Dispose() {
    // Listeners hear of the end while the shops still work, and are then dropped so that a second
    // call cannot reach them. Leaving the updates comes before the shops' own disposal, so no
    // frame runs a disposed one.
    OnDispose.Raise();
    OnDispose.Clear();
    UpdateManager::Remove(this);
    ForEach(&Generator::Dispose);
}

void GeneratorsController::OnUpdate() {
    if (const UpdateManager* manager = UpdateManager::Instance())
        ForEach(&Generator::Produce, manager->RealDeltaTime());
}

}
