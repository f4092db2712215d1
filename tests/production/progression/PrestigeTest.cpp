/*
 * Runs the shipped market through franchises and checks what a prestige pays, resets and keeps,
 * both at once and after a reload. A test boots the game, brings a shop to a known state with
 * BuildUpTo, earns or sets the clients of the coming prestige, then calls Prestige and compares.
 * Load and WriteSave put a chosen record in place of the prestige save, so that high counts need
 * no playing. The tests with file faults first bring the saves to disk, because what the next
 * start reads from there is what they check.
 */
#include "engine/core/GameFailure.h"
#include "framework/core/rules/IDynamicValue.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "platform/files/FileWriter.h"
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

class PrestigeTest : public ProgressionTest {
protected:
    static PrestigeLocationsManager& Map() { return Get<PrestigeLocationsModule>().Manager(); }

    // The frame between the gain and the loss matters: changes within one frame are netted, so
    // without it the two would cancel and no clients would be gathered.
    void Spend(double coins) {
        Coins().Add(coins);
        RunFrames();
        Coins().Substract(coins);
        RunFrames();
    }
    void Load(const PrestigeSaveData& saved) {
        WriteSave("PrestigeModule_1.gd", saved);
        Reload();
    }
};

TEST_F(PrestigeTest, NetSpendingGathersClientsUntilAPrestigeIsAvailable) {
    Boot();
    EXPECT_THAT(Franchise().CurrentPrestigeMultiplier(), IsAbout(1));
    int announced = 0;
    Franchise().OnPrestigeAvailable.Subscribe(nullptr, [&] { ++announced; });
    // The condition is started while no prestige is available, so its completion has to come from
    // the later spending and not from Start.
    const auto available =
        Run<ICondition>("PrestigeAvailableCondition: {prestigeModule: PrestigeModule, prestigeAvailable: true}");
    available->OnComplete.Subscribe(nullptr, [&] { ++announced; });
    EXPECT_FALSE(available->Start());

    // Gain and loss share one frame here and net to +1e6, which is no spending, so the count of
    // clients must stay at 0.
    Coins().Add(2e6);
    Coins().Substract(1e6);
    RunFrames();
    EXPECT_EQ(Franchise().CurrentPrestigeCurrency(), 0);

    // A quarter of the spending is expected to bring half of the clients needed, as a square root
    // does: sqrt(1/4) = 1/2.
    Spend(Franchise().ExchangeCurrencyLeft() / 4);
    EXPECT_THAT(Franchise().CurrentPrestigeCurrency(), IsAbout(Franchise().MinPrestigeCurrencyNeeded() / 2));
    EXPECT_FALSE(Franchise().PrestigeAvailable());
    // The extra one percent keeps rounding from leaving the total just short of the threshold. The
    // 1000 spent afterwards must not announce the prestige again: both callbacks raise the same
    // counter, so 2 stands for one call from each.
    Spend(Franchise().ExchangeCurrencyLeft() * 1.01);
    Spend(1000);
    EXPECT_TRUE(Franchise().PrestigeAvailable());
    EXPECT_EQ(announced, 2);
}

TEST_F(PrestigeTest, APrestigePaysResetsAndKeepsExpansions) {
    Boot();
    BuildUpTo(0, 1);
    Recipes().PurchaseImprovement(*Recipes().CurrentImprovements()[0]);
    RunFrames();
    const auto improve =
        Run<IAction>("ImprovePrestigeCurrencyRewardAction: {prestigeModule: PrestigeModule, multiplierEquation: 0.5}");
    // The equation is a constant, so both runs add 0.5 whatever arguments they get: 1 + 0.5 + 0.5
    // = 2. That is the factor in the expected 2 * 500 clients below.
    improve->Execute({3, 0});
    improve->Execute({});
    const auto one =
        Run<ICondition>("PrestigesCountCondition: {prestigeModule: PrestigeModule, prestigesNeededEquation: 1}");
    const auto count = Run<IDynamicValue>("PrestigesDynamicValue: {prestigeModule: PrestigeModule}");
    double change = 0;
    count->OnValueChange.Subscribe(nullptr, [&](double by) { change += by; });
    one->Start();

    // Worked out before the prestige, because Prestige itself changes the balance that the sum
    // starts from.
    const double clients = Clients().Value() + 2 * 500;
    Franchise().SetCurrentPrestigeCurrency(500);
    Franchise().Prestige();
    EXPECT_TRUE(one->Check());
    EXPECT_EQ(change, 1);

    // What follows is read after a reload, so it holds for the saved state too.
    // LastPrestigeCurrency is the plain 500, without the reward factor of 2.
    Reload();
    EXPECT_THAT(Clients().Value(), IsAbout(clients));
    EXPECT_EQ(Franchise().LastPrestigeCurrency(), 500);
    EXPECT_EQ(Franchise().CurrentPrestigeCurrency(), 0);
    EXPECT_EQ(Shop(0).Level(), 0);
    // The coins left are exactly the price of the first shop, so the new franchise can start
    // without a gift.
    EXPECT_EQ(Coins().Value(), Shop(0).UpgradeCost());
    EXPECT_EQ(Recipes().GetTotalImprovesPurchased(), 0);
    EXPECT_TRUE(Shop(0).AutoCollect());
    // The shop is back at level 0 but keeps the bonus of expansion 1, which multiplies with the
    // bonus from the clients.
    EXPECT_THAT(Shop(0).PowerMultiplier(), IsAbout(clients * Franchise().PrestigeCurrencyMultiplierFactor() *
                                                   Track(0).Expansions()[1].GeneratorPowerMultiplicator()));
}

TEST_F(PrestigeTest, APrestigeCutShortChangesNoFile) {
    struct Before {
        int prestiges;
        std::uint32_t level;
        double clients;
    };
    // The numbers are returned by value, because the game of this run is gone when the next one is
    // compared with them.
    const Before before = EarlierRun([&] {
        Boot();
        BuildUpTo(0, 1);
        // Puts the built shop on disk while writes still work. Without this the next start could
        // lack the level for reasons that have nothing to do with the prestige.
        Get<GeneratorsModule>().Persistence().Save();
        const Before saved{Franchise().PrestigesCount(), Shop(0).Level(), Clients().Value()};
        // The shops' file cannot be written, as when a kill cuts the writes of the prestige short.
        Files::FailWritesOf(Get<GeneratorsModule>().Persistence().Filename(), EIO);
        Franchise().SetCurrentPrestigeCurrency(500);
        Franchise().Prestige();
        // Gives the prestige a few frames to attempt its writes before the run is killed.
        RunFrames(3);
        Kill();
        return saved;
    });
    Boot();
    // The count and the clients are checked beside the shop's level: if the shops' file cannot
    // change, the rest must not move on without it.
    EXPECT_EQ(Franchise().PrestigesCount(), before.prestiges);
    EXPECT_EQ(Shop(0).Level(), before.level);
    EXPECT_EQ(Clients().Value(), before.clients);
}

// A read that fails for good as the market reloads after a franchise stops the game before any module starts from
// nothing, and changes no file: the next start has the franchise's clients. Before, the prestige's own save was taken
// as missing, and the franchise began again without its clients.
TEST_F(PrestigeTest, AReadThatFailsAsTheMarketReloadsStopsTheGameAndKeepsTheClients) {
    struct Before {
        int prestiges;
        double clients;
    };
    const Before before = EarlierRun([&] {
        Boot();
        BuildUpTo(0, 1);
        Franchise().SetCurrentPrestigeCurrency(500);
        Franchise().Prestige();
        Reload();
        // Writes still waiting must land before the snapshot, or a late one would look like a file
        // changed by the failed read.
        FileWriter::Flush();
        const Before saved{Franchise().PrestigesCount(), Clients().Value()};
        std::map<std::filesystem::path, Bytes> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
            if (entry.path().extension() == ".gd")
                files.emplace(entry.path(), ReadFile(entry.path()));
        }
        Files::FailOperation(FileOperation::Read, 1, EIO);
        // The scene is reloaded directly and not with Reload, which waits for the game to become
        // active again. Here it has to end in a quit request instead.
        ScenesManager::ReloadScene();
        RunUntil(Application::IsQuitRequested, 10);
        EXPECT_THAT(GameFailure::Reason(),
                    testing::MatchesRegex("the save .*\\.gd cannot be read \\(Input/output error\\), and the game "
                                          "stops rather than write over it\\. The save is kept as it is: check the "
                                          "disk and the file, then start the game again\\."));
        // Quitting and flushing come before the comparison, so that a write made on the way out
        // would show up in it. The faults are cleared first, so that none is left to disturb
        // reading the files back.
        Application::Quit();
        FileWriter::Flush();
        Files::ClearFaults();
        for (const auto& [name, contents] : files)
            EXPECT_EQ(ReadFile(name), contents) << name;
        return saved;
    });
    // Guards the comparison below, which would also hold for 0 and 0 if the prestige had not taken
    // place.
    ASSERT_EQ(before.prestiges, 1);
    Boot();
    EXPECT_EQ(Franchise().PrestigesCount(), before.prestiges);
    EXPECT_THAT(Clients().Value(), IsAbout(before.clients));
}

// Every save's size lies once as the market reloads after a franchise: each is read whole, and the franchise keeps its
// clients. Before, a save read as empty was taken for damage, and the franchise began again without its clients.
TEST_F(PrestigeTest, SizesThatLieAsTheMarketReloadsCostTheFranchiseNothing) {
    Boot();
    BuildUpTo(0, 1);
    Franchise().SetCurrentPrestigeCurrency(500);
    Franchise().Prestige();
    Reload();
    FileWriter::Flush();
    const int prestiges = Franchise().PrestigesCount();
    const double clients = Clients().Value();
    // Both numbers must differ from those of a new game, or a lost save could pass for a kept one.
    ASSERT_EQ(prestiges, 1);
    ASSERT_GT(clients, 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (entry.path().extension() == ".gd")
            Files::LieAboutSizeOf(entry.path(), 0);
    }
    Reload();
    EXPECT_EQ(Franchise().PrestigesCount(), prestiges);
    EXPECT_THAT(Clients().Value(), IsAbout(clients));
    // The values alone could also come from some recovery; the absence of errors shows that the
    // saves were read without trouble.
    EXPECT_EQ(CountLogged("[ERROR]"), 0);
}

TEST_F(PrestigeTest, AFirstPrestigeWithoutProgressResetsNothing) {
    // Changed before Boot, so that the game starts with this setting in place.
    InfoOf<PrestigeSettings>().Read(&Get<PrestigeSettings>("PrestigeSettings"),
                                    Yaml::Parse("firstPrestigeHasNoProgress: true", "test"), {.lenient = true});
    Boot();
    EXPECT_EQ(Map().CurrentLocation(), nullptr);
    // Starts at -1 because 0 is the index expected, and a callback that never ran must not look
    // like it.
    int begun = -1;
    Map().OnBeforeLocationChange.Subscribe(nullptr, [&](int index, Location&) { begun = index; });
    BuildUpTo(0, 0);
    Franchise().SetCurrentPrestigeCurrency(1e9);
    Franchise().Prestige();
    // This prestige leaves the count at 0 and the shop at level 1, yet it raises the multiplier
    // and begins location 0.
    EXPECT_EQ(Franchise().PrestigesCount(), 0);
    EXPECT_THAT(Franchise().CurrentPrestigeMultiplier(), IsAbout(2));
    EXPECT_EQ(Shop(0).Level(), 1);
    EXPECT_EQ(begun, 0);
}

TEST_F(PrestigeTest, TheCountDecidesTheLocation) {
    Boot();
    const int first = Map().GetLocation(0).PrestigesToComplete();
    const int last = Map().GetLocation(3).PrestigesToComplete();

    // One prestige short of completing location 0, so the next one has to change the location.
    Load({first - 1, 0, 100});
    EXPECT_TRUE(Map().NextPrestigeChangeLocation());
    const auto reached = Run<ICondition>("PrestigeLocationReachedCondition: {prestigeLocationsModule: "
                                         "PrestigeLocationsModule, prestigeLocationIndexNeeded: 1}");
    EXPECT_FALSE(reached->Start());
    Franchise().TestPrestige();
    // The condition goes by the count and is met at once, while the current index stays 0 until
    // the reload.
    EXPECT_TRUE(reached->Check());
    EXPECT_EQ(Map().CurrentLocationIndex(), 0);
    Reload();
    EXPECT_EQ(Map().CurrentLocation()->Name(), "Willowmere");
    EXPECT_EQ(Map().CurrentLocationPrestiges(), 0);

    // A record with extreme values: the location stops at index 3 and its prestiges at that
    // location's own limit.
    Load({INT_MAX, NAN, -INFINITY});
    EXPECT_EQ(Map().CurrentLocationIndex(), 3);
    EXPECT_EQ(Map().CurrentLocationPrestiges(), last);
    EXPECT_FALSE(Map().NextPrestigeChangeLocation());
    // One more prestige at INT_MAX must leave the count there, since adding 1 would overflow a
    // signed int. The clients must be finite despite the NAN and the infinity in the save.
    Franchise().TestPrestige();
    EXPECT_EQ(Franchise().PrestigesCount(), INT_MAX);
    EXPECT_TRUE(std::isfinite(Clients().Value()));
}

TEST_F(PrestigeTest, ARangeWithoutAnUpperEndIsEndless) {
    Boot();
    Load({5, 0, 100});
    // Doubled braces are literal braces to fmt; the single pairs take min and max.
    const auto holds = [](int min, int max) {
        return Run<ICondition>(fmt::format("PrestigesRangeCondition: {{prestigeModule: PrestigeModule, "
                                           "minPrestiges: {}, maxPrestiges: {}}}",
                                           min, max))
            ->Start();
    };
    // The count is 5. A maximum below the minimum means no upper end, so 2 to 1 holds. An upper
    // end of 5 is inclusive and 4 is too low. With 6 to 0 the range is endless, but 5 is below its
    // minimum.
    EXPECT_TRUE(holds(2, 1));
    EXPECT_TRUE(holds(2, 5));
    EXPECT_FALSE(holds(2, 4));
    EXPECT_FALSE(holds(6, 0));
}

TEST_F(PrestigeTest, ALostEconomyFileLeavesAnIncome) {
    // Only the prestige save is written. The multiplier must come out near 1 and not 0, which
    // would wipe out the income it multiplies.
    WriteSave("PrestigeModule_1.gd", PrestigeSaveData{2, 0, 100});
    Boot();
    EXPECT_THAT(Franchise().CurrentPrestigeMultiplier(), IsAbout(1));
}

}
}
