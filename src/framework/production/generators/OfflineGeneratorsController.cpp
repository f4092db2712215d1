/*
 * Works out what the generators earned during time away, lets listeners change it, multiplies it
 * and pays it into the collect currency. Init hooks up the two triggers, the end of loading and
 * the changes of pause, and both lead to EarnOfflineReward. The multiplier and the time cap are
 * this object's own copies, so improving them leaves the settings as they are.
 */
#include "framework/production/generators/OfflineGeneratorsController.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/update/PauseManager.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

OfflineGeneratorsController::OfflineGeneratorsController(GeneratorsModule& context)
    : _context(context), _settings(context.Settings()), _pauseTime(Time::Real()),
      _offlineRewardMultiplier(_settings.OfflineRewardMultiplier()), _maxOfflineTime(_settings.MaxOfflineTime()) {}

void OfflineGeneratorsController::Init() {
    _context.GetModulesManager()->OnLoadComplete.SubscribeOnce(this, [this] { EarnOfflineReward(false); });
    if (PauseManager* pauseManager = PauseManager::Instance())
        pauseManager->OnPauseChange.Subscribe(this, &OfflineGeneratorsController::PauseManager_OnPauseChange);
}

void OfflineGeneratorsController::Dispose() {
    Renew();
    OnBeforeOfflineRewardEarn.Clear();
    OnOfflineRewardEarn.Clear();
}

void OfflineGeneratorsController::EarnOfflineReward(bool fromPause) {
    const float timeAway =
        fromPause ? static_cast<float>(Time::Real() - _pauseTime) : _context.Persistence().TimeSinceLastSave();
    double reward = EarnedIn(timeAway);
    // Written this way round so that NaN is turned away as well as zero and negative sums.
    if (!(reward > 0))
        return;
    // Listeners change the reward before the multiplier: 100 doubled to 200 here is paid as 300
    // with a multiplier of 1.5.
    OnBeforeOfflineRewardEarn.Raise(timeAway, reward);
    reward *= _offlineRewardMultiplier;

    // The coins and the time they were earned to, so that a kill neither loses them nor pays them again.
    SaveTransaction earned;
    CurrencyController& currency = *_context.CollectCurrency();
    currency.Add(reward);
    OnOfflineRewardEarn.Raise(timeAway, reward);
    currency.Context()->Persistence().SaveAsync();
    _context.Persistence().SaveAsync();
}

// A resume before loading is complete pays nothing, since the end of loading pays by itself.
void OfflineGeneratorsController::PauseManager_OnPauseChange(bool paused) {
    if (paused)
        _pauseTime = Time::Real();
    else if (_context.GetModulesManager()->IsLoaded())
        EarnOfflineReward(true);
}

double OfflineGeneratorsController::EarnedIn(float timeAway) const {
    const auto& generators = _context.Controller().Generators();
    const std::vector<GeneratorData>& saved = _context.Persistence().Data().list;
    double sum = 0;
    // Only indexes present in both the save and the live list count. The cap covers the time away
    // alone: 100000 seconds with a cap of 86400 and 5 left on the cycle asks for 86405.
    for (size_t index = 0; index < std::min(saved.size(), generators.size()); ++index)
        sum += generators[index]->GetTimeGeneration(std::min(timeAway, _maxOfflineTime) + saved[index].TimeLeft());
    return sum;
}

}
