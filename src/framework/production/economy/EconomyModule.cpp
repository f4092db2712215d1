#include "framework/production/economy/EconomyModule.h"

#include "engine/content/Content.h"
#include "framework/core/log/Log.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {
namespace {

/// Ends on the next frame with a late update in between, wherever in a frame it begins.
Routine UntilPublished() {
    co_await NextLateUpdate();
    co_await NextFrame();
}

Routine CallOncePublished(Callback callback) {
    co_await UntilPublished();
    callback();
}

}

bool EconomyPersistenceManager::Save() {
    Publish();
    Data();
    return PersistenceManager::Save();
}

void EconomyPersistenceManager::SaveAsync(Callback onEnd) {
    // A change of several files holds the balances as they are now, as `Save` would write them.
    if (SaveTransaction::IsOpen()) {
        Publish();
        Data();
        return PersistenceManager::SaveAsync(std::move(onEnd));
    }
    Routines::Run(this, SaveOncePublished(std::move(onEnd)));
}

Routine EconomyPersistenceManager::SaveOncePublished(Callback onEnd) {
    co_await UntilPublished();
    // Before init nothing publishes, and the file would get zeros.
    if (!_context.IsInitialized())
        Publish();
    Data();
    PersistenceManager::SaveAsync(onEnd);
}

void EconomyPersistenceManager::OnPause() {
    if (_context.IsInitialized())
        Save();
}

void EconomyPersistenceManager::Publish() const {
    for (CurrencyController* currency : _context.Settings().Currencies())
        currency->Sync();
}

CurrencyController* EconomyModule::FindCurrency(std::string_view economyModule, std::string_view currency) {
    const auto* economy = ModulesManager::Get<EconomyModule>(economyModule);
    return economy ? economy->Settings().GetCurrency(currency) : nullptr;
}

CurrencyController* EconomyModule::FindCurrency(std::string_view currency) {
    for (const Definition* asset : Content::All(Definition::Kind::Asset)) {
        if (CurrencyController* found = FindCurrency(asset->Path(), currency))
            return found;
    }
    return nullptr;
}

void EconomyModule::Restore() {
    for (CurrencyController* currency : Settings().Currencies()) {
        const CurrencyData* saved = Persistence().Data().GetCurrencyDataByKey(currency->Key());
        const double start = currency->Model().StartingValue();
        // Nothing is bought on credit, so a balance below nothing is damage, and would never be earned back.
        if (saved && !(saved->ammount >= 0))
            Log::Error("{0}: {1} holds {2}, which no play leaves; it starts again at {3}",
                       Persistence().Filename().filename().string(), currency->Key(), saved->ammount, start);
        currency->Setup(*this, saved && saved->ammount >= 0 ? saved->ammount : start);
    }
    Persistence().Clear();
}

void EconomyModule::RunInit(Callback callback) {
    for (CurrencyController* currency : Settings().Currencies())
        currency->Init();
    Routines::Run(this, CallOncePublished(std::move(callback)));
}

void EconomyModule::Stop() {
    if (IsSetup())
        Persistence().Save();
    PersistentModule::Stop();
    for (CurrencyController* currency : Settings().Currencies())
        currency->Dispose();
}

}
