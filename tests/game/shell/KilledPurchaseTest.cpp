#include "drive/Player.h"
#include "engine/content/Data.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameFailure.h"
#include "engine/scene/Scenes.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/screens/purchases/RewardScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/player/GameStateManager.h"
#include "kit/notices/NoticePanel.h"
#include "kit/screens/ViewManager.h"
#include "platform/files/FileWriter.h"
#include "platform/services/store/LocalStoreService.h"
#include "support/GameTest.h"

#include <cstring>

namespace com::Ostavel::Mirefold {
namespace {

/// When the run that buys is killed.
enum class EKill {
    /// On the frame after the store took the money: the game has heard of it and given nothing yet.
    AfterCharge,
    /// Once the reward is given, before the store hears that it was.
    BeforeConfirmation,
};

struct KilledSale {
    const char* name;
    EShopGroup group;
    const char* buy;
    const char* sheet;
    EKill kill;
    double gems;
};

void PrintTo(const KilledSale& sale, std::ostream* out) {
    *out << sale.name;
}

/// The store, with every confirmation from the game lost on its way, as a kill just before it would lose it.
class LosesConfirmations final : public IStoreService {
public:
    explicit LosesConfirmations(std::shared_ptr<IStoreService> store) : _store(std::move(store)) {}

    void InitializeCore(std::string_view environment, Reply<std::exception_ptr> reply) override {
        _store->InitializeCore(environment, std::move(reply));
    }
    void Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products) override {
        _store->Initialize(listener, std::move(products));
    }
    const StoreProduct* FindProduct(std::string_view id) const override { return _store->FindProduct(id); }
    void InitiatePurchase(const StoreProduct& product) override { _store->InitiatePurchase(product); }
    void ConfirmPendingPurchase(const StoreProduct&) override {}

private:
    std::shared_ptr<IStoreService> _store;
};

/// A whole game whose runs buy in the shop.
class PurchaseRunTest : public GameTest {
protected:
    void Start() {
        BootWholeGame();
        ViewManager::HideAll();
        RunSeconds(1);
    }
    static CurrencyView& Gems() { return Scenes::Find<EconomyView>()->HardCurrencyView(); }
    static size_t Pending() { return Get<InAppPurchasesModule>().Controller().PendingPurchases().size(); }
    /// How many lines of the store's log, over all runs, start with this word.
    int CountInStoreLog(const std::string& word) const {
        const std::string log = HasFile("services/store.log") ? "\n" + ReadFile("services/store.log") : "";
        int count = 0;
        for (size_t at = 0; (at = log.find("\n" + word, at)) != std::string::npos; ++at)
            ++count;
        return count;
    }
    /// How many analytics events, over all runs, tell of that.
    int CountInAnalyticsLog(const std::string& text) const {
        const std::string log = HasFile("services/analytics.log") ? ReadFile("services/analytics.log") : "";
        int count = 0;
        for (size_t at = 0; (at = log.find(text, at)) != std::string::npos; ++at)
            ++count;
        return count;
    }
    void Press(std::string_view target) {
        player.Until(target, 30);
        player.Tap(target);
    }
    /// Opens the late purchase's popup and taps through its rewards.
    void OpenLatePurchase() {
        Press("\"Open it\"");
        player.Until("Caption/Text", 10);
        while (Scenes::Find<RewardView>()->IsVisible()) {
            player.Tap("540,1500");
            player.Wait(1);
        }
        player.Wait(3);
    }

    Drive::Player player{clock};
};

class KilledPurchaseTest : public PurchaseRunTest, public testing::WithParamInterface<KilledSale> {};

TEST_P(KilledPurchaseTest, TheNextStartHasTheRewardOnceAndTheStoreAConfirmation) {
    const KilledSale& sale = GetParam();
    const double before = EarlierRun([&] {
        StartPlatform();
        if (sale.kill == EKill::BeforeConfirmation)
            Services::Provide<IStoreService>(
                std::make_shared<LosesConfirmations>(std::make_shared<LocalStoreService>()));
        Start();
        const double gems = Gems().Currency().Value();
        Deal* deal = Get<DealsModule>().Controller().CurrentDeal();
        Scenes::Find<ShopView>()->Menu().ShowStoreView(sale.group, sale.group == EShopGroup::Deal ? deal : nullptr);
        Press(sale.buy);
        Press(fmt::format("\"{}\"", sale.sheet));
        if (sale.kill == EKill::AfterCharge) {
            RunUntil([&] { return CountInStoreLog("charged") > 0; }, 5);
            EXPECT_EQ(Gems().Currency().Value(), gems) << "the kill came too late";
        } else {
            if (std::string_view(sale.sheet) == "Pay later") {
                player.Until("\"payment is pending\"");
                ViewManager::HideAll();
                OpenLatePurchase();
            }
            player.Wait(5);
            EXPECT_EQ(Gems().Currency().Value(), gems + sale.gems);
            EXPECT_EQ(CountInStoreLog("confirmed"), 0);
        }
        Kill();
        return gems;
    });
    Start();
    if (sale.kill == EKill::AfterCharge)
        OpenLatePurchase();
    player.Wait(15);
    player.Absent("\"Open it\"");
    EXPECT_EQ(Pending(), 0);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), before + sale.gems);
    EXPECT_EQ(CountInStoreLog("charged"), 1);
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
    // Its earn is told once, however it was delivered. Before, a pack paid later, or delivered at the next start, told
    // of none, and nor did a deal.
    EXPECT_EQ(CountInAnalyticsLog(sale.group == EShopGroup::HardCurrencyPacks ? "HARDCURRENCYPACK_Gems1"
                                                                              : "DEAL_StarterDeal"),
              1);
    // The buyer counts as one however the order was delivered; before, not when the next start delivered it.
    EXPECT_TRUE(GameStateManager::IsPayer());
}

// The starter deal's reward is known only to its panel; a gem pack's is in the catalogue.
INSTANTIATE_TEST_SUITE_P(
    , KilledPurchaseTest,
    testing::Values(KilledSale{"GemPackAfterCharge", EShopGroup::HardCurrencyPacks, "CurrencyPackPanel[1]/Buy", "Buy",
                               EKill::AfterCharge, 200},
                    KilledSale{"DealAfterCharge", EShopGroup::Deal, "StarterDealDealPanel/Card/Buy", "Buy",
                               EKill::AfterCharge, 600},
                    KilledSale{"GemPackBeforeConfirmation", EShopGroup::HardCurrencyPacks, "CurrencyPackPanel[1]/Buy",
                               "Buy", EKill::BeforeConfirmation, 200},
                    KilledSale{"GemPackPaidLaterBeforeConfirmation", EShopGroup::HardCurrencyPacks,
                               "CurrencyPackPanel[1]/Buy", "Pay later", EKill::BeforeConfirmation, 200},
                    KilledSale{"DealPaidLaterBeforeConfirmation", EShopGroup::Deal, "StarterDealDealPanel/Card/Buy",
                               "Pay later", EKill::BeforeConfirmation, 600}),
    [](const auto& info) { return std::string(info.param.name); });

}
}

namespace com::Ostavel::Mirefold {
namespace {

class RefusedSavePurchaseTest : public PurchaseRunTest {
protected:
    /// The first pack by default; the third is on sale all along (at the tests' date), so that the sale that a purchase
    /// begins leaves it at the price that it was bought at.
    void BuyGemPack(std::string_view panel = "CurrencyPackPanel[1]") {
        Scenes::Find<ShopView>()->Menu().ShowStoreView(EShopGroup::HardCurrencyPacks, nullptr);
        Press(fmt::format("{}/Buy", panel));
    }
    /// The disk fails from this operation on as soon as the store has charged the pack, before the game hears of it.
    void BuyGemPackAsTheDiskFails(FileOperation operation, int nth, int error,
                                  std::string_view panel = "CurrencyPackPanel[1]") {
        BuyGemPack(panel);
        Press("\"Buy\"");
        RunUntil([&] { return CountInStoreLog("charged") > 0; }, 5);
        Files::FailOperation(operation, nth, error);
    }
    /// The next start neither pays the pack again nor lacks it, and the store has heard of it once.
    /// Buys a gem pack whose delivery cannot be saved, and gives the gems held before it, which it leaves as they were:
    /// the player reads that it is not saved yet, and the banner says why.
    double BuyGemPackThatCannotBeSaved() {
        const double gems = Gems().Currency().Value();
        BuyGemPack();
        Press("\"Buy\"");
        player.Until("\"Not saved yet\"");
        player.Expect("\"cannot save just now\"");
        Press("\"All right\"");
        player.Wait(3);
        player.Expect("\"Progress cannot be saved!\"");
        EXPECT_EQ(Gems().Currency().Value(), gems);
        return gems;
    }
    void ExpectPaidOnceAtTheNextStart(double gemsBefore, double bought = gemPack) {
        Start();
        player.Wait(5);
        if (Pending() > 0)
            OpenLatePurchase();
        EXPECT_DOUBLE_EQ(Gems().Currency().Value(), gemsBefore + bought);
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        EXPECT_EQ(CountInStoreLog("confirmed"), 1);
    }

    static constexpr double gemPack = 200;
};

// The disk is full as the delivery's change is written, and takes saves again a moment later. Before, a later save
// wrote the gems and the record of their delivery was never written, so the store delivered them again at the next
// start. The pack is one that a sale covers all along: a purchase begins a sale of every pack, which an open shop
// follows, so that a pack bought at full price is sold next under its sale's product, of which the store has no order.
TEST_F(RefusedSavePurchaseTest, ADeliveryThatTheDiskRefusedLandsWithALaterSaveAndIsPaidOnce) {
    const double before = EarlierRun([&] {
        Start();
        const double gems = Gems().Currency().Value();
        BuyGemPackAsTheDiskFails(FileOperation::Write, 1, ENOSPC, "CurrencyPackPanel[3]");
        player.Until([&] { return Gems().Currency().Value() > gems; }, "the gems");
        player.Expect("\"Disk full\"");
        // Paid for, not on its way.
        BuyGemPack("CurrencyPackPanel[3]");
        player.Until("\"Not saved yet\"");
        player.Absent("\"still on the way\"");
        Press("\"All right\"");
        Files::ClearFaults();
        Get<EconomyModule>().Persistence().Save();
        player.Wait(1);
        player.Absent("\"Disk full\"");
        EXPECT_EQ(CountInStoreLog("confirmed"), 1);
        return gems;
    });
    ExpectPaidOnceAtTheNextStart(before, 1200);
}

// A player who stays in the tower opens no screen, and the banners wait for the first; the disk's failure is told all
// the same, at once, and stays until a save lands.
TEST_F(RefusedSavePurchaseTest, ThePlayerIsToldThatTheDiskIsFullBeforeOpeningAnyScreen) {
    Start();
    ASSERT_FALSE(NoticePanel::EnableNotices());
    Files::FailOperation(FileOperation::Write, 1, ENOSPC);
    Get<EconomyModule>().Persistence().Save();
    player.Wait(1);
    player.Expect("\"Disk full\"");
    Files::ClearFaults();
    Get<EconomyModule>().Persistence().Save();
    player.Wait(1);
    player.Absent("\"Disk full\"");
}

// A store may deliver again at any time what it holds unconfirmed, as a real one does when it reconnects; the record of
// the delivery is known then, but waits for the disk. Before, the store was confirmed at once, and a quit with the disk
// still full lost the gems.
TEST_F(RefusedSavePurchaseTest, ADeliveryThatWaitsForTheDiskIsNotConfirmedWhenTheStoreDeliversItAgain) {
    const double before = EarlierRun([&] {
        Start();
        const double gems = Gems().Currency().Value();
        BuyGemPackAsTheDiskFails(FileOperation::Write, 1, ENOSPC);
        player.Until([&] { return Gems().Currency().Value() > gems; }, "the gems");
        auto& listener = dynamic_cast<IStoreListener&>(Get<InAppPurchasesModule>().Controller());
        StoreProduct again = *Services::Get<IStoreService>().FindProduct("mirefold.gems.1");
        EXPECT_THAT(again.transactionId, testing::AllOf(testing::StartsWith("order-"), testing::EndsWith("-1")));
        EXPECT_EQ(listener.ProcessPurchase(again), EPurchaseProcessingResult::Pending);
        player.Wait(2);
        EXPECT_EQ(CountInStoreLog("confirmed"), 0);
        return gems;
    });
    Files::ClearFaults();
    ExpectPaidOnceAtTheNextStart(before);
}

// Before, such an order paid its gems again at every start.
TEST_F(RefusedSavePurchaseTest, ADeliveryWhoseRecordCanNeverBeSavedWaitsWithTheStore) {
    const std::filesystem::path blocked = dataFolder / "DeliveredPurchases.gd.tmp";
    std::filesystem::create_directories(blocked / "inside");
    const double before = EarlierRun([&] {
        Start();
        const double gems = BuyGemPackThatCannotBeSaved();
        // Paid for, not on its way.
        BuyGemPack();
        player.Until("\"Not saved yet\"");
        player.Absent("\"still on the way\"");
        EXPECT_EQ(Gems().Currency().Value(), gems);
        return gems;
    });
    for (int start = 1; start <= 2; ++start) {
        EarlierRun([&] {
            Start();
            Press("\"Open it\"");
            player.Until("\"Not saved yet\"");
            player.Wait(3);
            EXPECT_EQ(Gems().Currency().Value(), before) << "start " << start;
        });
    }
    std::filesystem::remove_all(blocked);
    ExpectPaidOnceAtTheNextStart(before);
}

// A gem pack is delivered and the store has not heard it confirmed, as a kill just before leaves it; then the delivered
// list is damaged in place. The store's books hold the order charged and unconfirmed, with no word of its delivery, and
// offer it again at each start: only the list can tell that it was paid. So the start stops, naming the list and
// keeping it as it is, and once a copy is put back the order is confirmed and paid once. Before, the damaged list was
// emptied at the start and the pack was paid a second time.
TEST_F(RefusedSavePurchaseTest, ADamagedDeliveredListStopsTheStartRatherThanPayItsOrdersAgain) {
    const double before = EarlierRun([&] {
        StartPlatform();
        Services::Provide<IStoreService>(std::make_shared<LosesConfirmations>(std::make_shared<LocalStoreService>()));
        Start();
        const double gems = Gems().Currency().Value();
        BuyGemPack();
        Press("\"Buy\"");
        player.Until([&] { return Gems().Currency().Value() > gems; }, "the gems");
        player.Wait(3);
        Kill();
        return gems;
    });
    ASSERT_EQ(CountInStoreLog("charged"), 1);
    ASSERT_EQ(CountInStoreLog("confirmed"), 0);
    const Bytes list = ReadFile("DeliveredPurchases.gd");
    // 0xc1 begins no value.
    const Bytes damaged = "\xc1" + list.substr(1);
    WriteFile("DeliveredPurchases.gd", damaged);
    EarlierRun([&] {
        StartPlatform();
        Scenes::LoadNow("BootScene");
        RunUntil([] { return Application::IsQuitRequested() || ScenesManager::IsActive(); }, 30);
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_THAT(GameFailure::Reason(),
                    testing::HasSubstr((dataFolder / "DeliveredPurchases.gd").string() + " is damaged"));
        if (ScenesManager::IsActive()) {
            player.Wait(10);
            if (Pending() > 0)
                OpenLatePurchase();
            EXPECT_EQ(Gems().Currency().Value(), before + gemPack) << "paid twice";
        }
        Application::Quit();
        FileWriter::Flush();
    });
    EXPECT_EQ(ReadFile("DeliveredPurchases.gd"), damaged);
    EXPECT_EQ(CountInStoreLog("confirmed"), 0);

    WriteFile("DeliveredPurchases.gd", list);
    ExpectPaidOnceAtTheNextStart(before);
}

// A gem pack's delivery decided on the disk and cut short before its files are renamed, as a kill there leaves it; then
// the next start meets something that keeps the change from being finished. Nothing of it has landed, so the start
// undoes it whole, and the store, which has heard nothing, delivers the order again, once.
class UndoneDeliveryTest : public RefusedSavePurchaseTest {
protected:
    /// Gives the gems held before the purchase.
    double DecideADeliveryAndKill() {
        const double before = EarlierRun([&] {
            Start();
            const double gems = Gems().Currency().Value();
            // The journal's rename comes first; those of the files fail, and so does every later one.
            BuyGemPackAsTheDiskFails(FileOperation::Rename, 2, EIO);
            player.Until([&] { return HasFile(Files::JournalName.data()); }, "the journal", 5);
            Kill();
            return gems;
        });
        Files::ClearFaults();
        EXPECT_TRUE(HasFile("Economy_2.gd.tmp") && HasFile("DeliveredPurchases.gd.tmp"));
        return before;
    }
};

// Nothing stands in the way: the next start finishes the change, and the store, which has heard nothing, offers the
// order again and hears it confirmed. The game that took the gems was gone before it could tell of them, so the start
// that landed them does, once. Before, such an earn was never told.
TEST_F(UndoneDeliveryTest, AStartThatFinishesTheDeliveryTellsOfItsEarnOnce) {
    const double before = DecideADeliveryAndKill();
    EarlierRun([&] {
        ExpectPaidOnceAtTheNextStart(before);
        player.Wait(3);
    });
    EXPECT_EQ(CountInAnalyticsLog("HARDCURRENCYPACK_Gems1"), 1);
    // Nor is it told again later.
    Start();
    player.Wait(5);
    EXPECT_EQ(CountInAnalyticsLog("HARDCURRENCYPACK_Gems1"), 1);
}

// Before, the damaged file was taken as renamed, the delivery's record landed without the gems, and the store was told
// that the order was delivered.
TEST_F(UndoneDeliveryTest, OneFlippedBitInTheEconomysTemporaryFile) {
    const double before = DecideADeliveryAndKill();
    Bytes economy = ReadFile("Economy_2.gd.tmp");
    economy[economy.size() / 2] ^= 1;
    WriteFile("Economy_2.gd.tmp", economy);
    ExpectPaidOnceAtTheNextStart(before);
}

// The delivery waits while the folder stands there: the start stops, naming it, with the economy as it was. Before,
// the economy landed and the list's temporary file was removed, so that once the folder was gone the order was
// delivered again: twice the gems for one charge.
TEST_F(UndoneDeliveryTest, AFolderHoldingAFileWhereTheDeliveredListGoes) {
    const double before = DecideADeliveryAndKill();
    const std::filesystem::path list = dataFolder / "DeliveredPurchases.gd";
    const bool hadList = std::filesystem::exists(list);
    if (hadList)
        std::filesystem::rename(list, dataFolder / "kept aside");
    std::filesystem::create_directories(list / "inside");
    const Bytes economy = HasFile("Economy_2.gd") ? ReadFile("Economy_2.gd") : "";
    EarlierRun([&] {
        EXPECT_THAT([&] { Start(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr(list.string() + " is a folder"), testing::HasSubstr("move it away"))));
        Kill();
    });
    EXPECT_EQ(HasFile("Economy_2.gd") ? ReadFile("Economy_2.gd") : "", economy);
    EXPECT_TRUE(std::filesystem::exists(list / "inside"));
    std::filesystem::remove_all(list);
    if (hadList)
        std::filesystem::rename(dataFolder / "kept aside", list);
    ExpectPaidOnceAtTheNextStart(before);
}

/// Where in the data folder a folder stands that holds a file, so that a save of the delivery can never land there.
struct BlockedPlace {
    const char* name;
    const char* place;
};

void PrintTo(const BlockedPlace& blocked, std::ostream* out) {
    *out << blocked.place;
}

class UnlandableDeliveryTest : public RefusedSavePurchaseTest, public testing::WithParamInterface<BlockedPlace> {};

// Whichever file of the delivery's change can never land, the reward waits with the store as it does for the delivered
// list's own file. Before, the file was left out of the change, the pack confirmed, and its gems were in no save.
TEST_P(UnlandableDeliveryTest, APackWhoseSavesCanNeverLandWaitsWithTheStore) {
    const std::filesystem::path blocked = dataFolder / GetParam().place;
    const std::filesystem::path aside = dataFolder / "kept aside";
    const double before = EarlierRun([&] {
        Start();
        // After the start, which a folder at a save's place stops.
        if (std::filesystem::exists(blocked))
            std::filesystem::rename(blocked, aside);
        std::filesystem::create_directories(blocked / "inside");
        const double gems = BuyGemPackThatCannotBeSaved();
        EXPECT_EQ(CountInStoreLog("confirmed"), 0);
        return gems;
    });
    std::filesystem::remove_all(blocked);
    if (std::filesystem::exists(aside))
        std::filesystem::rename(aside, blocked);
    ExpectPaidOnceAtTheNextStart(before);
}

INSTANTIATE_TEST_SUITE_P(, UnlandableDeliveryTest,
                         testing::Values(BlockedPlace{"EconomyTemporary", "Economy_2.gd.tmp"},
                                         BlockedPlace{"Economy", "Economy_2.gd"},
                                         BlockedPlace{"Cards", "CardsModule_1.gd.tmp"},
                                         BlockedPlace{"PiggyBank", "PiggyBankModule_1.gd.tmp"},
                                         BlockedPlace{"Purchases", "InAppPurchasesModule_1.gd.tmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

}
}

namespace com::Ostavel::Mirefold {
namespace {

/// From which of its operations on the delivery's frame the disk fails, and how, until it mends.
struct DiskFault {
    FileOperation operation;
    int nth;
    int error;
};

void PrintTo(const DiskFault& fault, std::ostream* out) {
    *out << NameOf(fault.operation) << " " << fault.nth << " " << std::strerror(fault.error);
}

class FailingDiskPurchaseTest : public RefusedSavePurchaseTest, public testing::WithParamInterface<DiskFault> {};

// Whichever step of the delivery's change the disk refuses, the gems are taken, land with the saves that follow once
// it mends, and are confirmed to the store after that: the next start neither pays them again nor lacks them.
TEST_P(FailingDiskPurchaseTest, AGemPackIsPaidOnceWhicheverStepOfItsDeliveryTheDiskRefuses) {
    const DiskFault fault = GetParam();
    const double before = EarlierRun([&] {
        Start();
        const double gems = Gems().Currency().Value();
        BuyGemPackAsTheDiskFails(fault.operation, fault.nth, fault.error);
        player.Wait(3);
        EXPECT_EQ(Gems().Currency().Value(), gems + gemPack);
        Files::ClearFaults();
        player.Wait(3);
        return gems;
    });
    ExpectPaidOnceAtTheNextStart(before);
}

INSTANTIATE_TEST_SUITE_P(
    , FailingDiskPurchaseTest,
    testing::Values(DiskFault{FileOperation::Write, 1, ENOSPC}, DiskFault{FileOperation::Write, 3, EIO},
                    DiskFault{FileOperation::Write, 7, ENOSPC}, DiskFault{FileOperation::Sync, 1, EIO},
                    DiskFault{FileOperation::Sync, 4, EIO}, DiskFault{FileOperation::Rename, 1, EROFS},
                    DiskFault{FileOperation::Rename, 2, EIO}, DiskFault{FileOperation::Rename, 4, EACCES},
                    DiskFault{FileOperation::Remove, 1, EIO}),
    [](const auto& info) {
        return fmt::format("{}{}{}", NameOf(info.param.operation), info.param.nth,
                           info.param.error == ENOSPC ? "Full" : "");
    });

}
}

namespace com::Ostavel::Mirefold {
namespace {

/// What of the store's own files the disk refuses, with no room left, as the player taps "Buy".
struct StoreDiskFault {
    const char* name;
    bool refusesState;
    bool refusesLog;
    /// From which write on the disk refuses everything, or 0.
    int failsFromWrite;
    /// The order stays written down, to be charged once the disk takes its charge.
    bool isKept;
};

void PrintTo(const StoreDiskFault& fault, std::ostream* out) {
    *out << fault.name;
}

class FullStoreDiskTest : public RefusedSavePurchaseTest, public testing::WithParamInterface<StoreDiskFault> {};

// The store's disk is as full as the game's would be, and the player hears the same. Before, an order that the store
// could not write down was told as a payment that did not go through, or as one still on its way, and no banner
// showed until a save of the game's own failed.
TEST_P(FullStoreDiskTest, APurchaseThatTheStoreCannotWriteDownIsToldAsAFullDisk) {
    const StoreDiskFault& fault = GetParam();
    Start();
    const double gems = Gems().Currency().Value();
    BuyGemPack();
    player.Until("\"Buy\"", 10);
    if (fault.refusesState)
        Files::FailWritesOf(dataFolder / "services/store.state.json", ENOSPC);
    if (fault.refusesLog)
        Files::FailWritesOf(dataFolder / "services/store.log", ENOSPC);
    if (fault.failsFromWrite)
        Files::FailOperation(FileOperation::Write, fault.failsFromWrite, ENOSPC);
    Press("\"Buy\"");
    player.Until("\"This device is full\"", 5);
    // Under the popup's dimmer, as it is for a save of the game's own.
    player.Expect("\"Disk full\"");
    player.Absent("\"is pending\"");
    player.Absent("\"did not go through\"");
    EXPECT_EQ(CountInStoreLog("charged"), 0);
    const size_t kept = HasFile("services/store.state.json")
                            ? Json::Parse(ReadFile("services/store.state.json")).At("orders").Items().size()
                            : 0;
    EXPECT_EQ(kept, fault.isKept ? 1 : 0);
    Press("\"All right\"");
    player.Wait(1);
    player.Expect("\"Disk full\"");

    Files::ClearFaults();
    // A late delivery waits for the shop to close.
    ViewManager::HideAll();
    player.Wait(12);
    player.Absent("\"Disk full\"");
    if (fault.isKept)
        OpenLatePurchase();
    EXPECT_EQ(Gems().Currency().Value(), gems + (fault.isKept ? gemPack : 0));
    EXPECT_EQ(CountInStoreLog("charged"), fault.isKept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, FullStoreDiskTest,
                         testing::Values(StoreDiskFault{"OrderRefused", true, false, 0, false},
                                         StoreDiskFault{"ChargeRefused", false, true, 0, false},
                                         StoreDiskFault{"ChargeAndItsUndoingRefused", false, true, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}
}

namespace com::Ostavel::Mirefold {
namespace {

class UnreadableBooksPurchaseTest : public PurchaseRunTest {};

// A gem pack paid later is charged, and the game killed before the store's state has heard of it. At the next start
// the start's check reads the store's log, and then every opening of it fails: the store cannot be reached, the shop
// says so, and nothing is charged again. Once the disk reads again the pack is delivered and paid once. Before, the
// store took the log for an empty one and charged the pack a second time.
TEST_F(UnreadableBooksPurchaseTest, AStoreThatCannotReadItsLogIsUnavailableAndChargesNothingAgain) {
    const double before = EarlierRun([&] {
        Start();
        const double gems = Gems().Currency().Value();
        Scenes::Find<ShopView>()->Menu().ShowStoreView(EShopGroup::HardCurrencyPacks, nullptr);
        Press("CurrencyPackPanel[1]/Buy");
        Press("\"Pay later\"");
        player.Until("\"payment is pending\"");
        Kill();
        return gems;
    });
    const Data state = Json::Parse(ReadFile("services/store.state.json"));
    ASSERT_EQ(state.At("orders").Items().size(), 1);
    const Data order = state.At("orders").Items()[0];
    const std::string log = HasFile("services/store.log") ? ReadFile("services/store.log") : "";
    WriteFile("services/store.log", log + "charged " + order.At("productId").AsText() + " " +
                                        order.At("transactionId").AsText() + " $1.99\n");

    // The openings of files that the platform's start makes, of which the last is the store's of its log.
    const std::filesystem::path kept = dataFolder.string() + "-kept";
    std::filesystem::copy(dataFolder, kept, std::filesystem::copy_options::recursive);
    const int openings = EarlierRun([&] {
        const int before = Files::OperationCount(FileOperation::Open);
        StartPlatform();
        Kill();
        return Files::OperationCount(FileOperation::Open) - before;
    });
    std::filesystem::remove_all(dataFolder);
    std::filesystem::rename(kept, dataFolder);

    EarlierRun([&] {
        // The start's check reads the log, the store its state, and then each opening of its log fails.
        Files::FailOperation(FileOperation::Open, openings, EIO);
        StartPlatform();
        Files::ClearFaults();
        EXPECT_EQ(CountLogged("store.log cannot be read"), 1);
        Start();
        // Past the time that the order paid later would take to be charged.
        player.Wait(20);
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        EXPECT_EQ(Gems().Currency().Value(), before);
        Scenes::Find<ShopView>()->Menu().ShowStoreView(EShopGroup::HardCurrencyPacks, nullptr);
        Press("CurrencyPackPanel[2]/Buy");
        player.Until("\"has not opened its shutters\"");
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        Kill();
    });
    Start();
    player.Wait(5);
    if (Pending() > 0)
        OpenLatePurchase();
    player.Wait(5);
    EXPECT_DOUBLE_EQ(Gems().Currency().Value(), before + 200);
    EXPECT_EQ(CountInStoreLog("charged"), 1);
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
}

}
}
