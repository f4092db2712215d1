#include "engine/core/GameFailure.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/SimulatedProviders.h"
#include "framework/services/purchases/DeliveredPurchases.h"
#include "framework/services/purchases/InAppPurchaseProductConfig.h"
#include "framework/services/purchases/ProductCatalogHelper.h"
#include "framework/services/purchases/rules/InAppPurchasePrice.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/store/StoreListing.h"
#include "platform/services/store/StoreStorage.h"
#include "services/store/StoreTest.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace com::Ostavel::HalcyraFramework {
namespace {

using enum EInAppPurchaseError;
using enum EInAppPurchaseState;
using testing::IsEmpty;
using testing::SizeIs;

/// A delivered list as its file holds it: the ids kept whole, and the runs of numbered ones.
struct StoredRun {
    auto Fields() { return std::tie(beginning, first, last); }
    std::string beginning;
    std::int64_t first = 0;
    std::int64_t last = 0;
};
struct StoredList {
    auto Fields() { return std::tie(transactions, runs); }
    std::vector<std::string> transactions;
    std::vector<StoredRun> runs;
};

class PurchasesTest : public StoreTest {
protected:
    /// Plays the purchase flow's part: it takes what is pending already, and then listens.
    void Listen() {
        received = Provider().PendingPurchases();
        Provider().OnDeferredInAppPurchaseReceive.Subscribe(
            &_listener, [this](const std::shared_ptr<IPurchase>& purchase) { received.push_back(purchase); });
    }
    static void RecordGems(std::string_view key, double gems) {
        const auto reward = std::make_shared<CurrencyReward>(&Get<CurrencyController>("HardCurrency"), gems);
        Provider().AddDeferredPurchase(Product(key).GetDeferredPurchase(reward));
    }
    /// Pays a top-up later and completes it while a folder stands where the store's log goes, the log put aside.
    void CompleteWhileTheLogCannotTakeIt() {
        Boot();
        Listen();
        ASSERT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
        RunSeconds(12);
        ASSERT_THAT(received, SizeIs(1));
        std::filesystem::rename(Log(), dataFolder / "aside");
        std::filesystem::create_directories(Log() / "in");
        Provider().CompletePurchase(received[0]);
        RunSeconds(1);
    }
    void PutTheLogBack() {
        std::filesystem::remove_all(Log());
        std::filesystem::rename(dataFolder / "aside", Log());
    }

    std::vector<std::shared_ptr<IPurchase>> received;

private:
    std::filesystem::path Log() const { return dataFolder / "services/store.log"; }

    Tracked _listener;
};

// Every save's size lies once as the game starts: each is read whole all the same. Before, the economy read as empty
// was taken for damage, started afresh and was written over with its gems, and the delivered list read as empty let
// the store deliver its orders again.
TEST_F(PurchasesTest, SavesWhoseSizesLieAsTheGameStartsAreReadWhole) {
    EarlierRun([&] {
        Boot();
        Get<CurrencyController>("HardCurrency").Set(400);
        RunFrames();
    });
    struct ListOfIds {
        auto Fields() { return std::tie(transactions); }
        std::vector<std::string> transactions;
    };
    WriteFile("DeliveredPurchases.gd", EncodeRecord(ListOfIds{{"GPA.3312-0001"}}));
    StartPlatform();
    int lies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        if (entry.path().extension() == ".gd") {
            Files::LieAboutSizeOf(entry.path(), 0);
            ++lies;
        }
    }
    ASSERT_GT(lies, 2);
    Boot();
    EXPECT_EQ(Get<CurrencyController>("HardCurrency").Value(), 400);
    // Nothing was taken for damage, the delivered list neither.
    EXPECT_EQ(CountLogged("[ERROR]"), 0);
}

// A list from before the runs, larger than the largest save file, loads with every id, and is written back small.
TEST_F(PurchasesTest, TheDeliveredListKeepsEveryIdHoweverManyThereAre) {
    struct ListOfIds {
        auto Fields() { return std::tie(transactions); }
        std::vector<std::string> transactions;
    };
    ListOfIds old{{"GPA.3312-0001", "order-007", "order-", "9"}};
    constexpr int orders = 500'000;
    for (int order = orders; order >= 1; --order)
        old.transactions.push_back(fmt::format("order-{}", order == 4 ? 3 : order));
    WriteFile("DeliveredPurchases.gd", EncodeRecord(old));
    ASSERT_GT(std::filesystem::file_size(dataFolder / "DeliveredPurchases.gd"), Files::MaxSize);

    const std::filesystem::path file = dataFolder / "DeliveredPurchases.gd";
    DeliveredPurchases list;
    list.Load(file);
    list.Add(fmt::format("order-{}", orders + 2));
    DeliveredPurchases again;
    again.Load(file);
    EXPECT_LT(std::filesystem::file_size(file), 200);
    for (const std::string id :
         {"GPA.3312-0001", "order-007", "order-", "9", "order-1", "order-3", "order-5", "order-500000", "order-500002"})
        EXPECT_TRUE(again.Contains(id)) << id;
    for (const std::string id : {"order-4", "order-07", "order-0", "order-500001", "order-5000000", "GPA.3312-1", "8"})
        EXPECT_FALSE(again.Contains(id)) << id;
}

// Ids come in the store's ascending order, and in any other when deliveries wait: each joins the run it touches.
// The adds are held in one save transaction, so that the list is written once for each order.
TEST_F(PurchasesTest, TheDeliveredListJoinsIdsIntoRunsInWhateverOrderTheyCome) {
    constexpr int orders = 3'000;
    constexpr std::string_view store = "order-676f2a1b3c9e4d-";
    const std::vector<std::pair<std::string, std::function<int(int)>>> orderings{
        {"ascending", [](int i) { return i + 1; }},
        {"descending", [](int i) { return orders - i; }},
        {"odd ones first", [](int i) { return i < orders / 2 ? 2 * i + 1 : 2 * (i - orders / 2) + 2; }},
        {"from both ends", [](int i) { return i % 2 == 0 ? i / 2 + 1 : orders - i / 2; }},
        {"scattered", [](int i) { return i * 7'919 % orders + 1; }},
    };
    for (const auto& [name, nth] : orderings) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = dataFolder / ("DeliveredPurchases " + name + ".gd");
        DeliveredPurchases list;
        list.Load(file);
        std::set<int> added;
        {
            SaveTransaction transaction;
            for (int i = 0; i < orders; ++i) {
                added.insert(nth(i));
                list.Add(fmt::format("{}{}", store, nth(i)));
                list.Add(fmt::format("GPA.{}", nth(i)));
            }
            ASSERT_TRUE(transaction.Commit());
        }
        ASSERT_THAT(added, SizeIs(orders));
        DeliveredPurchases again;
        again.Load(file);
        EXPECT_LT(std::filesystem::file_size(file), 200);
        for (const int number : {1, 2, orders / 2, orders - 1, orders}) {
            EXPECT_TRUE(again.Contains(fmt::format("{}{}", store, number))) << number;
            EXPECT_TRUE(again.Contains(fmt::format("GPA.{}", number))) << number;
        }
        for (const std::string& id :
             {fmt::format("{}0", store), fmt::format("{}{}", store, orders + 1), std::string(store),
              std::string("order-1"), std::string("GPA.0"), fmt::format("GPA.{}", orders + 1)})
            EXPECT_FALSE(again.Contains(id)) << id;
    }
}

// The local store numbers each life's orders under a beginning of its own, so the list grows by a run only for a new
// life, or for a number that the store took and then refused to charge, as when its disk failed: a million orders of
// one life take a few dozen bytes, and a run some 35, so that the list reaches the largest file the game reads only
// after more than a hundred thousand such breaks.
TEST_F(PurchasesTest, TheDeliveredListOfTheStoresIdsStaysFarFromTheLargestFileHoweverManyPurchasesThereAre) {
    const auto beginning = [](int life) { return fmt::format("order-{:x}{:06x}-", 0x676f2a1b + life, life * 7'919); };
    // Numbers past a million, written in five bytes each, as a long life's are.
    constexpr int first = 1'000'000;
    const auto write = [&](const std::filesystem::path& file, int lives, int orders, int refusedEvery) {
        DeliveredPurchases list;
        list.Load(file);
        SaveTransaction transaction;
        for (int life = 0; life < lives; ++life) {
            for (int order = 1; order <= orders; ++order) {
                if (order % refusedEvery != 0)
                    list.Add(beginning(life) + std::to_string(first + order));
            }
        }
        EXPECT_TRUE(transaction.Commit());
        return std::filesystem::file_size(file);
    };
    const std::uintmax_t oneLife = write(dataFolder / "one life.gd", 1, 1'000'000, std::numeric_limits<int>::max());
    EXPECT_LT(oneLife, 64);
    // 200 lives of 100 orders, each with 9 refused: 2,000 runs.
    constexpr int runs = 200 * 10;
    const std::uintmax_t broken = write(dataFolder / "broken runs.gd", 200, 100, 10);
    const double bytesPerRun = static_cast<double>(broken - oneLife) / (runs - 1);
    EXPECT_LE(bytesPerRun, 36);
    EXPECT_GT(Files::MaxSize / bytesPerRun, 100'000);
    DeliveredPurchases again;
    again.Load(dataFolder / "broken runs.gd");
    EXPECT_TRUE(again.Contains(beginning(199) + std::to_string(first + 99)));
    EXPECT_FALSE(again.Contains(beginning(199) + std::to_string(first + 90)));
}

// What another writer left, runs out of order, overlapping, and ids whole twice, loads as the runs it covers.
TEST_F(PurchasesTest, TheDeliveredListJoinsTheRunsOfAFileInAnyOrder) {
    const StoredList stored{{"tok-a", "order-12", "tok-b", "tok-a", "order-9"},
                            {{"order-", 20, 30},
                             {"order-", 1, 5},
                             {"x-", 3, 3},
                             {"order-", 4, 8},
                             {"order-", 25, 40},
                             {"order-", 41, 41},
                             {"order-", 10, 11},
                             {"order-", 50, 40}}};
    WriteFile("DeliveredPurchases.gd", EncodeRecord(stored));
    const std::filesystem::path file = dataFolder / "DeliveredPurchases.gd";
    DeliveredPurchases list;
    list.Load(file);
    list.Add("order-13");
    DeliveredPurchases again;
    again.Load(file);
    const auto read = DecodeRecord<StoredList>(ReadFile("DeliveredPurchases.gd"));
    ASSERT_TRUE(read);
    EXPECT_THAT(read->transactions, testing::ElementsAre("tok-a", "tok-b"));
    std::vector<std::string> runs;
    for (const StoredRun& run : read->runs)
        runs.push_back(fmt::format("{}{}..{}", run.beginning, run.first, run.last));
    EXPECT_THAT(runs, testing::ElementsAre("order-1..13", "order-20..41", "x-3..3"));
    for (const std::string id : {"order-1", "order-13", "order-20", "order-41", "x-3", "tok-a", "tok-b"})
        EXPECT_TRUE(again.Contains(id)) << id;
    for (const std::string id : {"order-14", "order-19", "order-42", "order-50", "x-4", "tok-c"})
        EXPECT_FALSE(again.Contains(id)) << id;
}

// A run that the list's writer could never have written, reaching past the largest number or with ids that do not split
// back into its beginning, is damage: the list would lose the ids it stood for, and the store deliver them again. The
// start stops, and the file stays. Before, such a run was left out with a line in the log.
TEST_F(PurchasesTest, ARunThatNoWriterWritesStopsTheListsLoading) {
    for (const StoredRun& damaged : {StoredRun{"order-", 1, std::numeric_limits<std::int64_t>::max()},
                                     StoredRun{"order-1", 2, 9}, StoredRun{"order-", -3, 9}}) {
        const Bytes contents = EncodeRecord(StoredList{{"tok-a"}, {{"order-", 20, 30}, damaged}});
        WriteFile("DeliveredPurchases.gd", contents);
        DeliveredPurchases list;
        EXPECT_THAT([&] { list.Load(dataFolder / "DeliveredPurchases.gd"); },
                    testing::ThrowsMessage<GameStopped>(testing::HasSubstr("DeliveredPurchases.gd is damaged")))
            << damaged.beginning << damaged.first;
        EXPECT_EQ(ReadFile("DeliveredPurchases.gd"), contents);
    }
}

TEST_F(PurchasesTest, APurchaseIsChargedReportedAndConfirmedOnce) {
    EarlierRun([&] {
        Boot();
        const Results& results = Buy("GemPack2");
        ASSERT_THAT(results, EndedAs(Completed));
        EXPECT_EQ(results[0].ProductId(), "mirefold.gems.2");
        EXPECT_EQ(results[0].TransactionServer(), "GOOGLE");
        EXPECT_EQ(results[0].CurrencyCode(), "USD");
        EXPECT_EQ(Json::Parse(results[0].TransactionReceipt()).At("orderId").AsText(), results[0].TransactionId());
        EXPECT_FALSE(Product("GemPack2").Owned());
        player.Absent("PurchaseSheet");
        Kill();
    });
    Boot();
    EXPECT_FALSE(Provider().HasPendingPurchases());
    EXPECT_EQ(CountInStoreLog("charged"), 1);
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
}

// Every order needs a number of its own, since a delivered one is known by it: the last is sold, and then no more.
TEST_F(PurchasesTest, TheLastOrderNumberIsSoldOnceAndThenTheStoreRefuses) {
    WriteFile("services/store.state.json", R"({"beginning": "order-q7-", "ordersTaken": 2147483646, "orders": []})");
    Boot();
    ASSERT_THAT(Buy("GemPack1"), EndedAs(Completed));
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
    EXPECT_NE(ReadFile("services/store.log").find("charged mirefold.gems.1 order-q7-2147483647"), std::string::npos);

    const Results& refused = Order("GemPack1");
    RunSeconds(0.3);
    EXPECT_THAT(refused, FailedWith(PurchasingUnavailable));
    EXPECT_EQ(CountInStoreLog("charged"), 1);
}

TEST_F(PurchasesTest, APurchaseInTheWholeGameLogsNoWarning) {
    BootWholeGame();
    ASSERT_THAT(Buy("GemPack1"), EndedAs(Completed));
    RunSeconds(1);
    EXPECT_EQ(CountLogged("[WARN]"), 0);
    EXPECT_EQ(CountLogged("[ERROR]"), 0);
}

TEST_F(PurchasesTest, TheStoreListsTheWholeCatalogueAtItsPlaceholderPrices) {
    faults = {"network=offline"};
    Boot();
    const auto expectListed = [](const ProductData& data) {
        const StoreListing::Entry* entry = Get<StoreListing>("StoreListing").Find(data.Id());
        ASSERT_TRUE(entry) << data.Id();
        EXPECT_FLOAT_EQ(entry->prices.at(data.Id()), data.LocalizedPrice()) << data.Id();
    };
    for (const InAppPurchaseProduct* product : Purchases().Settings().ProductsCatalog()) {
        expectListed(product->MainProductData());
        if (product->HasDiscountProduct())
            expectListed(product->DiscountProductData());
    }
}

TEST_F(PurchasesTest, LoadingGoesOnWithoutTheStoreWhichConnectsLater) {
    for (const auto& [service, fault] : {std::pair("network", "offline"),
                                         {"store", "offline"},
                                         {"store", "init-fails"},
                                         {"store", "init-fails-message"}}) {
        SCOPED_TRACE(fault);
        EarlierRun([&] {
            faults = {std::string(service) + "=" + fault};
            Boot();
            EXPECT_TRUE(Purchases().IsInitialized());
            EXPECT_THAT(Order("GemPack1"), FailedWith(StoreNotInitialized));
            Reload();
            RunSeconds(20);

            int begun = 0;
            Purchases().DiscountsController().OnDiscountBegin.Subscribe(nullptr, [&] { ++begun; });
            ServiceFaults::Set(service, "ok");
            RunSeconds(16);
            EXPECT_EQ(begun, 1);
            EXPECT_THAT(Buy("GemPack1"), EndedAs(Completed));
        });
        // The sale that the purchase began must be over before the next round.
        Away(86400);
    }
}

TEST_F(PurchasesTest, AFailingCoreOrADamagedReceiptDoesNotStopAPurchase) {
    faults = {"store=core-throws"};
    Boot();
    EXPECT_EQ(CountLogged("services core could not start"), 1);
    for (const char* fault : {"broken-receipt", "broken-payload", "broken-data"}) {
        ServiceFaults::Set("store", "ok");
        ServiceFaults::Set("store", fault);
        EXPECT_THAT(Buy("TopUpSmall"), EndedAs(Completed)) << fault;
    }
    EXPECT_EQ(CountLogged("payload.JsonData is not a GooglePlayJsonData object"), 3);
    EXPECT_EQ(CountInStoreLog("confirmed"), 3);
}

TEST_F(PurchasesTest, EveryFailureEndsThePurchaseUncharged) {
    faults = {"store=unknown-id"};
    Boot();
    EXPECT_EQ(Product("GemPack1").MainLocalizedPrice(), "$1.99");
    EXPECT_THAT(Order("GemPack1"), FailedWith(ProductUnavailable));

    const std::array errors{PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,   SignatureInvalid,
                            UserCancelled,         PaymentDeclined,         DuplicateTransaction, Unknown};
    for (size_t reason = 0; reason < errors.size(); ++reason) {
        ServiceFaults::Set("store", "reason-" + std::to_string(reason));
        EXPECT_THAT(Buy("GemPack2"), FailedWith(errors[reason])) << reason;
        ServiceFaults::Set("store", "ok");
    }
    EXPECT_EQ(NameOf(Unknown), "PaymentDeclined");
    EXPECT_THAT(Buy("GemPack2", "Cancel"), FailedWith(UserCancelled));

    const Results& backedOut = Order("GemPack2");
    player.Until("Panel/Buy");
    player.Back();
    RunSeconds(0.3);
    EXPECT_THAT(backedOut, FailedWith(UserCancelled));

    const Results& cutOff = Order("GemPack2");
    player.Until("Panel/Buy");
    ServiceFaults::Set("network", "offline");
    Choose("Buy");
    EXPECT_THAT(cutOff, FailedWith(PurchasingUnavailable));
    EXPECT_THAT(Order("GemPack2"), FailedWith(InternetNotReachable));
    EXPECT_EQ(CountInStoreLog("charged"), 0);
}

TEST_F(PurchasesTest, NeitherARefusalNorAnotherDeliveryEndsTheRunningPurchase) {
    Boot();
    Listen();
    const Results& first = Order("GemPack1");
    EXPECT_THAT(Order("GemPack1"), FailedWith(PurchaseOnCourse));
    player.Until("Panel/Buy");

    ServiceFaults::Set("store", "unasked");
    RunSeconds(1);
    ASSERT_THAT(received, SizeIs(1));
    EXPECT_EQ(received[0]->ProductId(), "mirefold.gems.2");
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(Order("NoAds"), FailedWith(PurchaseOnCourse));

    Choose("Buy");
    ASSERT_THAT(first, EndedAs(Completed));
    EXPECT_EQ(first[0].ProductId(), "mirefold.gems.1");
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
}

TEST_F(PurchasesTest, TheSheetAndItsAnswerRunThroughAFreeze) {
    Boot();
    const Results& results = Order("GemPack1");
    Routines::PauseAll();
    Choose("Buy");
    EXPECT_THAT(results, EndedAs(Completed));
}

TEST_F(PurchasesTest, AnUnaskedDeliveryComesAtEachStartUntilItIsCompleted) {
    EarlierRun([&] {
        faults = {"store=unasked"};
        Boot();
        RunSeconds(1);
        EXPECT_THAT(Provider().PendingPurchases(), SizeIs(1));
    });
    EarlierRun([&] {
        Boot();
        Reload();
        ASSERT_THAT(Provider().PendingPurchases(), SizeIs(1));
        EXPECT_TRUE(Provider().PendingPurchases()[0]->Process().IsComplete());
        Provider().CompletePurchase(Provider().PendingPurchases()[0]);
        Kill();
    });
    Boot();
    EXPECT_FALSE(Provider().HasPendingPurchases());
    EXPECT_EQ(CountInStoreLog("charged"), 1);
}

TEST_F(PurchasesTest, AnUnpaidReceiptIsDeliveredOnceItIsPaid) {
    faults = {"store=unpaid"};
    Boot();
    Listen();
    const Results& results = Buy("GemPack1");
    EXPECT_EQ(CountInStoreLog("charged") + CountInStoreLog("confirmed"), 0);
    RunSeconds(12);
    EXPECT_THAT(results, EndedAs(Deferred));
    ASSERT_THAT(received, SizeIs(1));
    EXPECT_TRUE(received[0]->Process().IsComplete());
}

TEST_F(PurchasesTest, PayingLaterKeepsTheRecordedRewardOverAKill) {
    EarlierRun([&] {
        Boot();
        EXPECT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
        RecordGems("TopUpSmall", 70);
        const Results& again = Order("TopUpSmall");
        RunSeconds(0.3);
        EXPECT_THAT(again, FailedWith(ExistingPurchasePending));
        Kill();
    });
    EarlierRun([&] {
        Boot();
        Listen();
        RunSeconds(12);
        ASSERT_THAT(received, SizeIs(1));
        const auto recorded = Provider().GetDeferredPurchase(Product("TopUpSmall"));
        ASSERT_TRUE(recorded);
        EXPECT_EQ(dynamic_cast<CurrencyReward&>(*recorded->Reward()).CurrencyValue(), 70);
        EXPECT_TRUE(recorded->CanBeTakenIn("GameScene"));
        EXPECT_FALSE(recorded->CanBeTakenIn("Elsewhere"));
        EXPECT_FALSE(Product("GemPack1").IsCoveredByDiscount()) << "a late delivery is no purchase for a condition";
        Provider().CompletePurchase(received[0]);
        Kill();
    });
    Boot();
    EXPECT_FALSE(Provider().HasPendingPurchases());
    EXPECT_THAT(Provider().DeferredPurchases(), IsEmpty());
}

TEST_F(PurchasesTest, UnusableDeferredRecordsAreSkipped) {
    EarlierRun([&] {
        Boot();
        RecordGems("TopUpSmall", 70);
        auto& persistence = Purchases().Persistence();
        InAppPurchasesSaveData data = persistence.Load();
        data.deferredPurchases->push_back({"Retired", data.deferredPurchases->front().reward, {}});
        data.deferredPurchases->push_back({"TopUpLarge", {}, {}});
        persistence.SetData(data, persistence.Filename(), false);
    });
    Boot();
    EXPECT_THAT(Provider().DeferredPurchases(), SizeIs(1));
    EXPECT_EQ(CountLogged("Does not exist a product with key Retired"), 1);
}

TEST_F(PurchasesTest, ANonConsumableIsOwnedOncePaidAndForGood) {
    EarlierRun([&] {
        faults = {"store=unpaid"};
        Boot();
        Buy("NoAds");
        EXPECT_FALSE(Product("NoAds").Owned());
        RunSeconds(12);
        EXPECT_TRUE(Product("NoAds").Owned());
        Provider().CompletePurchase(Provider().PendingPurchases().at(0));
    });
    Boot();
    EXPECT_TRUE(Product("NoAds").Owned());
    EXPECT_FALSE(Provider().HasPendingPurchases());
    const Results& again = Order("NoAds");
    RunSeconds(0.3);
    EXPECT_THAT(again, FailedWith(DuplicateTransaction));
}

TEST_F(PurchasesTest, OnlyAWholeRemoteDocumentChangesTheIds) {
    const auto bootWith = [&](const std::string& document, const std::string& id, bool hasDiscount) {
        EarlierRun([&] {
            SetRemoteConfig(R"({"GemPack5Product": )" + document + "}");
            Boot();
            EXPECT_EQ(Product("GemPack5").MainProductData().Id(), id) << document;
            EXPECT_EQ(Product("GemPack5").HasDiscountProduct(), hasDiscount) << document;
        });
    };
    bootWith(R"({"DiscountAvailable": false, "Android": {"Default": "x", "Discount": "y"}})", "x", false);
    bootWith(R"({"DiscountAvailable": true, "Android": {"Default": "x"}})", "x", false);
    bootWith(R"({"DiscountAvailable": false, "Android": {"Discount": "y"}})", "mirefold.gems.5", true);
    bootWith(R"("{nonsense")", "mirefold.gems.5", true);
    EXPECT_FALSE(InAppPurchaseProductConfig::Get("[1]"));
}

TEST_F(PurchasesTest, APriceIsPaidOnlyByACompletedPurchase) {
    faults = {"store=init-fails"};
    Boot();
    auto price =
        FromJson<InAppPurchasePrice>(R"({"inAppPurchasesModule": "InAppPurchasesModule", "iapProduct": "NoAds"})");
    int paid = 0;
    int announced = 0;
    price.OnPay.Subscribe(&price, [&] { ++paid; });
    price.OnCanPayChange().Subscribe(&price, [&] { ++announced; });
    price.Init();
    EXPECT_FALSE(price.CanPay());

    ServiceFaults::Set("store", "ok");
    RunUntil([&] { return price.CanPay(); });
    EXPECT_EQ(announced, 1);
    for (const char* button : {"Cancel", "Buy"}) {
        EXPECT_EQ(paid, 0);
        price.Pay();
        Choose(button);
    }
    EXPECT_EQ(paid, 1);
}

TEST_F(PurchasesTest, TheSimulatedProviderSellsWithoutTheStore) {
    SimulatedProviders::Choose(true);
    faults = {"network=offline"};
    Boot();
    Listen();
    const Results& bought = Buy("GemPack1");
    ASSERT_THAT(bought, EndedAs(Completed));
    EXPECT_EQ(bought[0].CurrencyCode(), "EUR");
    EXPECT_EQ(bought[0].CurrencyAmmount(), 1.99);
    EXPECT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));

    const Results& open = Order("NoAds");
    RunSeconds(31);
    EXPECT_THAT(received, SizeIs(1));
    Choose("Cancel");
    EXPECT_THAT(open, FailedWith(UserCancelled));
}

TEST_F(PurchasesTest, AListenerThatStartsOnConnectMeetsARecordedPurchaseOnce) {
    SimulatedProviders::Choose(true);
    EarlierRun([&] {
        Boot();
        RecordGems("TopUpSmall", 70);
    });
    Purchases().OnInitialize.Subscribe(nullptr, [&] { Listen(); });
    Boot();
    EXPECT_THAT(received, SizeIs(1));
}

TEST_F(PurchasesTest, AKillAsTheStoreLogsAChargeLeavesNoPaidOrderWithoutItsLine) {
    EarlierRun([&] {
        Boot();
        // The log takes no line, and the run ends where that fails: a kill just before the line.
        std::filesystem::create_directories(dataFolder / "services/store.log/in");
        Diagnostics::Redirect([this](std::string_view line) {
            if (line.find("store.log") != std::string_view::npos)
                KillNow();
        });
        Buy("TopUpSmall");
        ADD_FAILURE() << "the store charged without logging it";
    });
    std::filesystem::remove_all(dataFolder / "services/store.log");
    Boot();
    Listen();
    RunSeconds(12);
    EXPECT_THAT(received, SizeIs(1));
    EXPECT_EQ(CountInStoreLog("charged"), 1);
}

/// What the store cannot write, as root meets it too: a folder where the state's temporary file or the log goes.
class UnwritableStoreTest : public PurchasesTest, public testing::WithParamInterface<const char*> {
protected:
    void Block() const {
        if (std::filesystem::exists(dataFolder / GetParam()))
            std::filesystem::rename(dataFolder / GetParam(), dataFolder / "aside");
        std::filesystem::create_directories(dataFolder / GetParam() / "in");
    }
    void Unblock() const {
        std::filesystem::remove_all(dataFolder / GetParam());
        if (std::filesystem::exists(dataFolder / "aside"))
            std::filesystem::rename(dataFolder / "aside", dataFolder / GetParam());
    }
};

TEST_P(UnwritableStoreTest, AnOrderThatCannotBeWrittenDownIsRefusedAndNeverCharged) {
    EarlierRun([&] {
        Boot();
        ASSERT_THAT(Buy("GemPack2"), EndedAs(Completed));
        Block();
        EXPECT_THAT(Buy("GemPack1"), FailedWith(StoreDiskFailed));
        EXPECT_THAT(Buy("TopUpSmall"), FailedWith(StoreDiskFailed));
        Unblock();
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        Kill();
    });
    Boot();
    Listen();
    RunSeconds(12);
    EXPECT_THAT(received, IsEmpty());
    ASSERT_THAT(Buy("GemPack1"), EndedAs(Completed));
    EXPECT_EQ(CountInStoreLog("charged"), 2);
    EXPECT_EQ(CountInStoreLog("confirmed"), 2);
}

TEST_P(UnwritableStoreTest, AnOrderPaidLaterIsChargedOnceTheChargeCanBeLogged) {
    Boot();
    Listen();
    ASSERT_THAT(Buy("GemPack2"), EndedAs(Completed));
    ASSERT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
    Block();
    RunSeconds(12);
    const bool isLogBlocked = std::string_view(GetParam()) == "services/store.log";
    EXPECT_THAT(received, SizeIs(isLogBlocked ? 0 : 1));
    Unblock();
    RunSeconds(12);
    ASSERT_THAT(received, SizeIs(1));
    EXPECT_EQ(CountInStoreLog("charged"), 2);
}

INSTANTIATE_TEST_SUITE_P(, UnwritableStoreTest, testing::Values("services/store.state.json.tmp", "services/store.log"),
                         [](const auto& info) {
                             return std::string(std::string_view(info.param).ends_with(".tmp") ? "State" : "Log");
                         });

// A confirmation is made once the log has it; until then the order is delivered again at each start.
TEST_F(PurchasesTest, AConfirmationThatTheLogCannotTakeLeavesTheOrderToBeDeliveredAgain) {
    EarlierRun([&] {
        CompleteWhileTheLogCannotTakeIt();
        PutTheLogBack();
        Kill();
    });
    Boot();
    Listen();
    RunSeconds(1);
    EXPECT_THAT(received, IsEmpty()) << "the game knows the transaction, and confirms it without giving it again";
    EXPECT_EQ(CountInStoreLog("charged"), 1);
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
}

// The store watches its disk while a write failed, and makes the confirmation once the log takes it again.
TEST_F(PurchasesTest, AConfirmationThatTheLogCouldNotTakeIsMadeOnceItCan) {
    EarlierRun([&] {
        CompleteWhileTheLogCannotTakeIt();
        EXPECT_NE(StoreStorage::State(), EStoreStorage::Written);
        PutTheLogBack();
        RunSeconds(6);
        EXPECT_EQ(StoreStorage::State(), EStoreStorage::Written);
        EXPECT_EQ(CountInStoreLog("confirmed"), 1);
        Kill();
    });
    Boot();
    Listen();
    RunSeconds(1);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_EQ(CountInStoreLog("confirmed"), 1);
}

/// Whether the log is left past the largest save file, with the state damaged, or both are gone.
class LostBooksTest : public PurchasesTest, public testing::WithParamInterface<bool> {
protected:
    std::vector<std::string> ChargedIds() const {
        std::vector<std::string> ids;
        std::ifstream lines(dataFolder / "services/store.log");
        for (std::string word, product, id; lines >> word;) {
            if (word == "charged" && lines >> product >> id)
                ids.push_back(id);
            lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return ids;
    }
};

// A real store never gives an id twice, so the game takes one it knows for a delivery of the past. Before, a store
// whose books were lost gave "order-1" again: it was charged, taken as delivered already, and gave no gems.
TEST_P(LostBooksTest, TheStoreNeverGivesAnIdAgainEvenWhenItsBooksAreLost) {
    EarlierRun([&] {
        Boot();
        ASSERT_THAT(Buy("GemPack1"), EndedAs(Completed));
    });
    const std::vector<std::string> before = ChargedIds();
    ASSERT_THAT(before, SizeIs(1));
    if (GetParam()) {
        // An order charged and never delivered lies past the first 4 MB.
        std::string log = ReadFile("services/store.log");
        while (log.size() <= Files::MaxSize)
            log += "failed mirefold.gems.2 PaymentDeclined\n";
        WriteFile("services/store.log", log + "charged mirefold.top_up.small order-zz-9 $0.99\n");
        WriteFile("services/store.state.json", "{");
    } else {
        Files::Remove(dataFolder / "services/store.log");
        Files::Remove(dataFolder / "services/store.state.json");
    }
    Boot();
    Listen();
    RunSeconds(1);
    if (GetParam()) {
        ASSERT_THAT(received, SizeIs(1));
        EXPECT_EQ(received[0]->Process().TransactionId(), "order-zz-9");
        Provider().CompletePurchase(received[0]);
    } else {
        EXPECT_THAT(received, IsEmpty());
    }
    // An id delivered before would be confirmed at once as delivered already, and no result would come.
    const Results& again = Buy("GemPack1");
    ASSERT_THAT(again, EndedAs(Completed));
    EXPECT_THAT(again[0].TransactionId(), testing::Not(testing::AnyOfArray(before)));
    EXPECT_EQ(ChargedIds().back(), again[0].TransactionId());
}

INSTANTIATE_TEST_SUITE_P(, LostBooksTest, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "LogPastTheLimitAndStateDamaged" : "BothRemoved");
});

struct BehindState {
    const char* state;
    /// What the next order's id begins with; none for a new beginning.
    const char* nextId;
};
// The state may be missing, damaged or behind its log, as after a session that could not write it: the log has the
// last word on what was charged, and no id that it names is given again.
class StoreStateBehindTest : public PurchasesTest, public testing::WithParamInterface<BehindState> {};

TEST_P(StoreStateBehindTest, AStartTakesFromTheLogEveryOrderThatTheStateLacksAndNumbersPastThem) {
    WriteFile("services/store.log", "charged mirefold.no_ads order-q7-3 $3.99\n"
                                    "confirmed mirefold.no_ads order-q7-3\n"
                                    "charged mirefold.gems.1 order-q7-5 $1.99\n"
                                    "confirmed mirefold.gems.1 order-q7-5\n"
                                    "failed mirefold.gems.2 PaymentDeclined\n"
                                    "charged mirefold.top_up.small order-q7-6 $0.99\n"
                                    "charged mirefold.top_up.small order-q7-7 $0.99\n");
    if (*GetParam().state)
        WriteFile("services/store.state.json", GetParam().state);
    EarlierRun([&] {
        Boot();
        Listen();
        // One order of a product at a time: the second follows the first's confirmation.
        std::set<std::string> recovered;
        for (size_t each = 0; each < 2; ++each) {
            RunSeconds(1);
            ASSERT_THAT(received, SizeIs(each + 1));
            const InAppPurchaseResult result = received[each]->Process();
            EXPECT_EQ(result.ProductId(), "mirefold.top_up.small");
            EXPECT_TRUE(result.IsComplete());
            recovered.insert(result.TransactionId());
            Provider().CompletePurchase(received[each]);
        }
        EXPECT_EQ(recovered, (std::set<std::string>{"order-q7-6", "order-q7-7"}));
        EXPECT_TRUE(Product("NoAds").Owned());
        ASSERT_THAT(Buy("GemPack1"), EndedAs(Completed));
        const std::string log = ReadFile("services/store.log");
        const std::size_t charged = log.rfind("charged mirefold.gems.1 ");
        ASSERT_NE(charged, std::string::npos);
        const std::string id = log.substr(charged + 24, log.find(' ', charged + 24) - charged - 24);
        if (GetParam().nextId)
            EXPECT_EQ(id, GetParam().nextId);
        else
            EXPECT_THAT(id, testing::AllOf(testing::StartsWith("order-"), testing::EndsWith("-1"),
                                           testing::Not(testing::StartsWith("order-q7-"))));
        Kill();
    });
    Boot();
    Listen();
    RunSeconds(12);
    EXPECT_THAT(received, IsEmpty());
    EXPECT_TRUE(Product("NoAds").Owned());
    EXPECT_EQ(CountInStoreLog("charged"), 5);
    EXPECT_EQ(CountInStoreLog("confirmed"), 5);
}

// A state from before the beginnings, or one lost with its beginning, begins anew; one behind numbers past its log.
INSTANTIATE_TEST_SUITE_P(, StoreStateBehindTest,
                         testing::Values(BehindState{"", nullptr}, BehindState{"{", nullptr},
                                         BehindState{R"({"ordersTaken": 2, "orders": []})", nullptr},
                                         BehindState{R"({"beginning": "order-q7-", "ordersTaken": 2, "orders": []})",
                                                     "order-q7-8"}),
                         [](const auto& info) {
                             const std::string_view state = info.param.state;
                             return std::string(state.empty()                  ? "Missing"
                                                : state == "{"                 ? "Damaged"
                                                : info.param.nextId == nullptr ? "FromBefore"
                                                                               : "Behind");
                         });

/// A disk that fails from the Nth operation of a kind on, or at that one only.
struct DiskFault {
    FileOperation operation;
    int error;
    bool once;
};

void PrintTo(const DiskFault& fault, std::ostream* out) {
    *out << NameOf(fault.operation) << " " << std::strerror(fault.error) << (fault.once ? " once" : "");
}

class StoreDiskFaultTest : public PurchasesTest, public testing::WithParamInterface<DiskFault> {};

// Each write, sync, rename or removal in turn fails while a gem pack is bought, at once and paid later. The purchase
// ends completed, refused or paid later; once the disk is mended and the game has taken what the store delivers,
// each order that the store charged was confirmed once, one that was refused was never charged, and no id was given
// twice.
TEST_P(StoreDiskFaultTest, NoOrderIsChargedAndLostOrGivenTwice) {
    const DiskFault& fault = GetParam();
    struct Round {
        EInAppPurchaseState state;
        int operations;
    };
    for (const char* button : {"Buy", "PayLater"}) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(testing::Message() << button << " " << nth);
            const int charged = CountInStoreLog("charged");
            const Round round = EarlierRun([&] {
                Boot();
                Files::SetDurable(true);
                const int before = Files::OperationCount(fault.operation);
                Files::FailOperation(fault.operation, nth, fault.error, fault.once);
                const Results& results = Buy("GemPack1", button);
                RunSeconds(12);
                EXPECT_THAT(results, SizeIs(1));
                const Round ran{results.empty() ? Error : results[0].State(),
                                Files::OperationCount(fault.operation) - before};
                Files::ClearFaults();
                RunSeconds(24);
                Kill();
                return ran;
            });
            EarlierRun([&] {
                Boot();
                Listen();
                RunSeconds(12);
                for (const std::shared_ptr<IPurchase>& purchase : received)
                    Provider().CompletePurchase(purchase);
                if (HasFile("services/store.state.json")) {
                    EXPECT_THAT(Json::Parse(ReadFile("services/store.state.json")).At("orders").Items(), IsEmpty());
                }
            });
            EXPECT_EQ(CountInStoreLog("charged") - charged, round.state == Error ? 0 : 1);
            EXPECT_EQ(CountInStoreLog("confirmed"), CountInStoreLog("charged"));
            if (round.operations < nth || HasFailure())
                break;
        }
    }
    std::set<std::string> ids;
    std::istringstream lines(HasFile("services/store.log") ? ReadFile("services/store.log") : "");
    for (std::string word, productId, id; lines >> word >> productId >> id; lines.ignore(256, '\n')) {
        if (word == "charged") {
            EXPECT_TRUE(ids.insert(id).second) << id << " charged twice";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StoreDiskFaultTest,
    testing::Values(DiskFault{FileOperation::Write, ENOSPC, false}, DiskFault{FileOperation::Write, EIO, true},
                    DiskFault{FileOperation::Sync, EIO, false}, DiskFault{FileOperation::Rename, EROFS, false},
                    DiskFault{FileOperation::Remove, EACCES, true}),
    [](const auto& info) { return std::string(NameOf(info.param.operation)) + (info.param.once ? "Once" : ""); });

/// A kill between a line of the store's log and the state it goes with, which is written after it.
struct LineAhead {
    /// With `{}` for the id of the order.
    const char* line;
    /// From "Pay later" to the kill: the order is open, or charged and delivered.
    double seconds;
    size_t delivered;
    size_t ordersKept;
};

void PrintTo(const LineAhead& kill, std::ostream* out) {
    *out << kill.line;
}

class StoreLogTest : public PurchasesTest, public testing::WithParamInterface<LineAhead> {};

TEST_P(StoreLogTest, TheNextStartFollowsTheLogWithoutWritingItAgain) {
    const LineAhead& kill = GetParam();
    EarlierRun([&] {
        Boot();
        EXPECT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
        RunSeconds(kill.seconds);
        Kill();
    });
    const Bytes log = HasFile("services/store.log") ? ReadFile("services/store.log") : "";
    const Data before = Json::Parse(ReadFile("services/store.state.json"));
    ASSERT_THAT(before.At("orders").Items(), SizeIs(1));
    const std::string id = before.At("orders").Items()[0].At("transactionId").AsText();
    WriteFile("services/store.log", log + fmt::format(fmt::runtime(kill.line), id) + "\n");
    Boot();
    Listen();
    RunSeconds(12);
    EXPECT_EQ(CountInStoreLog("charged"), 1);
    EXPECT_EQ(CountInStoreLog("confirmed"), kill.ordersKept == 0 ? 1 : 0);
    EXPECT_THAT(received, SizeIs(kill.delivered));
    const Data state = Json::Parse(ReadFile("services/store.state.json"));
    ASSERT_THAT(state.At("orders").Items(), SizeIs(kill.ordersKept));
    if (kill.ordersKept) {
        EXPECT_TRUE(state.At("orders").Items()[0].At("paid").AsBool());
    }
}

INSTANTIATE_TEST_SUITE_P(, StoreLogTest,
                         testing::Values(LineAhead{"charged mirefold.top_up.small {} $0.99", 0.3, 1, 1},
                                         LineAhead{"confirmed mirefold.top_up.small {}", 12, 0, 0}),
                         [](const auto& info) {
                             return std::string(info.param.seconds < 1 ? "Charged" : "Confirmed");
                         });

/// The openings or the reads of files that fail from the Nth on, as a disk that breaks while the game starts.
struct StartFault {
    FileOperation operation;
    int error;
};

void PrintTo(const StartFault& fault, std::ostream* out) {
    *out << NameOf(fault.operation) << " " << std::strerror(fault.error);
}

class UnreadableBooksTest : public PurchasesTest, public testing::WithParamInterface<StartFault> {};

// A top-up is charged and the game killed before it is delivered, the state not yet told of the charge. At the next
// start the disk fails from the Nth opening or read on, for each N in turn, until the services have started. The start
// is refused, or goes on while a service that could not read its files is unavailable: the store then tells every
// purchase that it cannot be reached. In no case is the top-up charged again, and once the disk is mended it is
// delivered once. Before, a log that the store could not read was taken for an empty one, and the order that the state
// had left unpaid was charged a second time.
TEST_P(UnreadableBooksTest, AChargedOrderIsChargedOnceWhicheverReadOfTheStartFails) {
    const StartFault& fault = GetParam();
    EarlierRun([&] {
        Boot();
        EXPECT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
        RunSeconds(0.3);
        Kill();
    });
    const Data state = Json::Parse(ReadFile("services/store.state.json"));
    ASSERT_THAT(state.At("orders").Items(), SizeIs(1));
    const std::string id = state.At("orders").Items()[0].At("transactionId").AsText();
    const Bytes log = HasFile("services/store.log") ? ReadFile("services/store.log") : "";
    WriteFile("services/store.log", log + fmt::format("charged mirefold.top_up.small {} $0.99\n", id));
    const std::filesystem::path kept = dataFolder.string() + "-kept";
    std::filesystem::copy(dataFolder, kept, std::filesystem::copy_options::recursive);

    struct Start {
        bool isRefused;
        bool isConnected;
        int operations;
    };
    int unavailable = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(testing::Message() << "from the " << nth << "th on");
        std::filesystem::remove_all(dataFolder);
        std::filesystem::copy(kept, dataFolder, std::filesystem::copy_options::recursive);
        const Start start = EarlierRun([&] {
            const int before = Files::OperationCount(fault.operation);
            Files::FailOperation(fault.operation, nth, fault.error);
            bool isRefused = false;
            try {
                StartPlatform();
            } catch (const std::runtime_error&) {
                isRefused = true;
            }
            const int operations = Files::OperationCount(fault.operation) - before;
            Files::ClearFaults();
            Kill();
            if (isRefused)
                return Start{true, false, operations};
            Boot();
            RunSeconds(12);
            if (!Provider().IsConnected()) {
                const Results& results = Order("TopUpSmall");
                RunSeconds(1);
                EXPECT_THAT(results, FailedWith(StoreNotInitialized));
            }
            return Start{false, Provider().IsConnected(), operations};
        });
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        unavailable += start.isRefused || start.isConnected ? 0 : 1;
        EarlierRun([&] {
            Boot();
            Listen();
            RunSeconds(12);
            ASSERT_THAT(received, SizeIs(1));
            Provider().CompletePurchase(received[0]);
            RunSeconds(1);
        });
        EXPECT_EQ(CountInStoreLog("charged"), 1);
        EXPECT_EQ(CountInStoreLog("confirmed"), 1);
        if (start.operations < nth || HasFailure())
            break;
    }
    std::filesystem::remove_all(kept);
    EXPECT_GT(unavailable, 0) << "no fault reached the store's books";
}

INSTANTIATE_TEST_SUITE_P(, UnreadableBooksTest,
                         testing::Values(StartFault{FileOperation::Open, EIO}, StartFault{FileOperation::Read, EIO},
                                         StartFault{FileOperation::Read, ENOMEM}),
                         [](const auto& info) {
                             return std::string(NameOf(info.param.operation)) +
                                    (info.param.error == ENOMEM ? "OutOfMemory" : "");
                         });

// Memory that runs out while a long log is read at the start stops the start, naming the log, as any read that fails
// does; the next start delivers the order once. Before, the store took that log for an absent one and charged again
// the order that the state had left unpaid.
TEST_F(PurchasesTest, MemoryThatRunsOutAsTheLogIsReadStopsTheStartAndChargesNothingAgain) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator stops the process rather than fail an allocation";
#endif
    EarlierRun([&] {
        Boot();
        EXPECT_THAT(Buy("TopUpSmall", "PayLater"), EndedAs(Deferred));
        RunSeconds(0.3);
        Kill();
    });
    const Data state = Json::Parse(ReadFile("services/store.state.json"));
    ASSERT_THAT(state.At("orders").Items(), SizeIs(1));
    const std::string id = state.At("orders").Items()[0].At("transactionId").AsText();
    std::string log = HasFile("services/store.log") ? ReadFile("services/store.log") : "";
    log += fmt::format("charged mirefold.top_up.small {} $0.99\n", id);
    constexpr std::size_t longLog = 60 << 20;
    while (log.size() < longLog)
        log += "failed mirefold.gems.2 UserCancelled\n";
    WriteFile("services/store.log", log);
    log.clear();
    log.shrink_to_fit();

    EarlierRun([&] {
        // What the process has mapped, and less than the log on top of it, while the services start.
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        const rlimit before{RLIM_INFINITY, RLIM_INFINITY};
        const rlimit scarce{pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + (40 << 20), RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_AS, &scarce), 0);
        EXPECT_THAT([&] { StartPlatform(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                                  "services/store.log cannot be read (Cannot allocate memory)")));
        ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
        Kill();
    });
    auto charges = [this] {
        std::ifstream lines(dataFolder / "services/store.log");
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.starts_with("charged ") ? 1 : 0;
        return count;
    };
    EXPECT_EQ(charges(), 1);
    Boot();
    Listen();
    RunSeconds(12);
    ASSERT_THAT(received, SizeIs(1));
    EXPECT_EQ(received[0]->Process().TransactionId(), id);
    EXPECT_EQ(charges(), 1);
}

// One limit bounds the store's log: the start's check and the store read a log up to it whole, and the store appends
// nothing that would take the log past it, so that it can always read its books back; a log past it, however large,
// stops the start at once, naming it. Before, the check passed over a log larger than 4 MiB, the store read a log of
// any size whole (2 GB took up to 40 s and 6 GB of memory) and appended to it without end.
TEST_F(PurchasesTest, TheStoresLogStaysWithinTheLimitThatItsReaderTakes) {
    const std::string filler = "failed mirefold.gems.2 PaymentDeclined\n";
    const std::string charged = "charged mirefold.top_up.small order-zz-9 $0.99\n";
    std::string log;
    log.reserve(DataFolder::StoreLogLimit);
    while (log.size() + 2 * filler.size() + charged.size() <= DataFolder::StoreLogLimit)
        log += filler;
    log += charged;
    // Too little room is left for any line of the store's.
    constexpr std::size_t room = 16;
    log += "note " + std::string(DataFolder::StoreLogLimit - room - log.size() - 6, '-') + "\n";
    ASSERT_EQ(log.size(), DataFolder::StoreLogLimit - room);
    WriteFile("services/store.log", log);
    EarlierRun([&] {
        Boot();
        Listen();
        RunSeconds(1);
        ASSERT_THAT(received, SizeIs(1)) << "the charge at the end of the log";
        Provider().CompletePurchase(received[0]);
        RunSeconds(1);
        EXPECT_THAT(Buy("GemPack1"), FailedWith(StoreDiskFailed));
        EXPECT_EQ(StoreStorage::State(), EStoreStorage::Failed) << "the banner of failing saves shows";
        Kill();
    });
    EXPECT_LE(std::filesystem::file_size(dataFolder / "services/store.log"), DataFolder::StoreLogLimit);
    std::ifstream lines(dataFolder / "services/store.log");
    int charges = 0;
    for (std::string line; std::getline(lines, line);)
        charges += line.starts_with("charged ") ? 1 : 0;
    EXPECT_EQ(charges, 1);

    for (const std::uintmax_t size : {std::uintmax_t{DataFolder::StoreLogLimit} + 1, std::uintmax_t{2} << 30}) {
        SCOPED_TRACE(size);
        std::filesystem::resize_file(dataFolder / "services/store.log", size);
        EarlierRun([&] {
            EXPECT_THAT([&] { StartPlatform(); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                            "services/store.log cannot be read (it is larger than the game ever writes it)")));
            Kill();
        });
    }
}

TEST(ProductCatalogHelperTest, KnowsTheTiers) {
    using Editor::ProductCatalogHelper;
    for (const auto& [tier, price] :
         {std::pair(0, 0.f), {1, 0.99f}, {51, 54.99f}, {63, 124.99f}, {64, 129.99f}, {78, 299.99f}, {87, 999.99f}}) {
        EXPECT_FLOAT_EQ(ProductCatalogHelper::GetPriceForTier(tier), price);
        EXPECT_EQ(ProductCatalogHelper::GetNearestTier(price), tier);
        EXPECT_EQ(ProductCatalogHelper::GetNearestTier(price + 0.3f), tier);
    }
    EXPECT_EQ(ProductCatalogHelper::GetNearestTier(1.7f), 2);
    EXPECT_EQ(ProductCatalogHelper::Tiers()[69].Name, "Tier 69 - USD 175.00");
}

}
}
