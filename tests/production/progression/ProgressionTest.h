#pragma once

#include "framework/core/rules/IAction.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "framework/production/generators/GeneratorsSettings.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {

/// The shipped market, and the steps that its screens would take.
class ProgressionTest : public GameTest {
protected:
    static Generator& Shop(int index) { return *Get<GeneratorsModule>().Controller().Generators()[index]; }
    /// As many as the content lists.
    static int Shops() { return static_cast<int>(Get<GeneratorsSettings>("GeneratorsSettings").Generators().size()); }
    static GeneratorExpansionsController& Track(int index) {
        return *Get<GeneratorsExpansionsModule>().Controllers()[index];
    }
    static TemporaryBoostController& Boost() { return Get<TemporaryBoostModule>().Controller(); }
    static GeneralImprovementsController& Recipes() { return Get<GeneralImprovementsModule>().Controller(); }
    static PrestigeController& Franchise() { return Get<PrestigeModule>().Controller(); }
    static TapEventsController& Taps() { return Get<TapEventsModule>().Controller(); }

    static CurrencyController& Coins() { return *Get<GeneratorsModule>().PurchaseCurrency(); }
    static CurrencyController& Gems() { return *Get<GeneratorsExpansionsModule>().RewardCurrency(); }
    static CurrencyController& Clients() { return *Get<PrestigeModule>().PrestigeCurrency(); }
    static double Income() { return Get<GeneratorsModule>().Controller().TotalPowerPerSecond(); }

    /// Gives a shop the level that an expansion needs, for nothing.
    static void Allow(int shop, int expansion) {
        Shop(shop).SetLevel(Saturate<std::uint32_t>(Track(shop).Expansions()[expansion].LevelRequired()));
    }
    /// Opens a shop and builds it that far. Expansion 1 brings its keeper.
    static void BuildUpTo(int shop, int expansion) {
        Allow(shop, 0);
        Track(shop).Open();
        Allow(shop, expansion);
        while (Track(shop).CanExpand())
            Track(shop).Expand();
    }

    /// Before booting: lets a module initialize in a new game, whatever holds it back for a player.
    static void Ungate(std::string_view settings) {
        static const Data met =
            Yaml::Parse("initCondition: {PrestigesRangeCondition: {prestigeModule: PrestigeModule}}", "test");
        InfoOf<ModuleSettings>().Read(&Get<ModuleSettings>(settings), met, {});
    }

    void Reload() {
        ScenesManager::ReloadScene();
        RunUntil([] { return !ScenesManager::IsActive(); });
        RunUntilActive();
    }

    /// A rule as content would write it.
    template <class Family>
    static auto Run(const std::string& yaml) {
        return Read<std::shared_ptr<Family>>(Yaml::Parse(yaml, "test"))->GetController();
    }

    template <class Record>
    void WriteSave(const std::string& name, const Record& record) const {
        WriteFile(name, EncodeRecord(record));
    }
};

inline auto IsAbout(double expected) {
    return testing::DoubleNear(expected, std::abs(expected) * 1e-5);
}

}
