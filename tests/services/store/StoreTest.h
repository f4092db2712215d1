#pragma once

#include "drive/Player.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "support/GameTest.h"

#include <list>

namespace com::Ostavel::HalcyraFramework {

/// The shipped catalogue on the local store, with a player who answers its sheet.
class StoreTest : public GameTest {
protected:
    using Results = std::vector<InAppPurchaseResult>;

    static InAppPurchasesModule& Purchases() { return Get<InAppPurchasesModule>("InAppPurchasesModule"); }
    static IInAppPurchasesProvider& Provider() { return Purchases().Controller(); }
    static InAppPurchaseProduct& Product(std::string_view key) { return Get<InAppPurchaseProduct>(key); }

    /// The list gathers every answer that this buyer gets.
    const Results& Order(std::string_view key) {
        Results& results = _orders.emplace_back();
        Product(key).Purchase([&results](const InAppPurchaseResult& result) { results.push_back(result); });
        return results;
    }
    void Choose(const std::string& button) {
        player.Until("Panel/" + button);
        player.Tap("Panel/" + button);
        RunSeconds(0.3);
    }
    const Results& Buy(std::string_view key, const std::string& button = "Buy") {
        const Results& results = Order(key);
        Choose(button);
        return results;
    }

    /// How many lines of the store's own log, over all runs, start with this word.
    int CountInStoreLog(const std::string& word) const {
        const std::string log = HasFile("services/store.log") ? "\n" + ReadFile("services/store.log") : "";
        int count = 0;
        for (size_t at = 0; (at = log.find("\n" + word, at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    void Reload() {
        ScenesManager::ReloadScene();
        RunFrames(2);
        RunUntilActive();
    }

    Drive::Player player{clock};

private:
    std::list<Results> _orders;
};

MATCHER_P(EndedAs, state, "") {
    return arg.size() == 1 && arg[0].State() == state;
}

MATCHER_P(FailedWith, error, "") {
    return arg.size() == 1 && arg[0].State() == EInAppPurchaseState::Error && arg[0].Error() == error;
}

}
