/*
 * Checks which discount covers a product as sales begin, overlap and end, and that a begun sale
 * outlives reloads, kills and offline runs. A purchase or a franchise starts the lantern sale,
 * remote dates can bound the harvest sale, and Covering reads the outcome from the product. Away
 * jumps the clock, and the frames or the boot that follow let the game notice it.
 */
#include "engine/core/Time.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "platform/files/FileWriter.h"
#include "services/store/StoreTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// The harvest sale is dated and covers GemPack3; the lantern sale begins with a purchase and covers every gem pack.
class DiscountsTest : public StoreTest {
protected:
    static std::string Covering(std::string_view key) {
        const DiscountController* discount = Product(key).GetDiscount();
        return discount ? discount->Model().Key() : "";
    }
    static float LanternTimeLeft() { return Get<Discount>("LanternSale").EndTimer().TimeLeft(); }
};

TEST_F(DiscountsTest, TheEarlierDiscountWinsAndHandsBackWithoutAGap) {
    Boot();
    EXPECT_EQ(Covering("GemPack1"), "");
    std::vector<std::string> changes;
    // Subscribed after the boot, when HarvestSale covers the pack already, so the list holds the
    // later changes alone. An empty key between the two names would be a gap.
    Product("GemPack3").OnCurrentDiscountChange.Subscribe(nullptr, [&] { changes.push_back(Covering("GemPack3")); });

    EXPECT_EQ(Buy("GemPack3").at(0).ProductId(), "mirefold.gems.3.sale");
    EXPECT_EQ(Covering("GemPack1"), "LanternSale");
    EXPECT_EQ(Covering("NoAds"), "");

    Away(LanternTimeLeft() + 1);
    RunSeconds(0.3);
    EXPECT_EQ(Covering("GemPack1"), "");
    EXPECT_THAT(changes, testing::ElementsAre("LanternSale", "HarvestSale"));
    // The lambda refers to a local of this test, so it has to go before that vector does.
    Product("GemPack3").OnCurrentDiscountChange.Clear();
}

TEST_F(DiscountsTest, ABegunDiscountKeepsItsEndOverScenesAndOfflineRuns) {
    const double end = EarlierRun([&] {
        Boot();
        Buy("TopUpSmall");
        Kill();
        // Kept as a moment rather than as the time left, so that a later run can compare it after
        // the clock has moved.
        return Time::Utc() + LanternTimeLeft();
    });
    EarlierRun([&] {
        faults = {"network=offline"};
        Boot();
        EXPECT_EQ(Covering("GemPack1"), "");
        Reload();
        // Saves while no sale is in force: the begun one must stay in the record, since the next
        // run expects it back with the same end.
        Purchases().Persistence().Save();
    });
    EarlierRun([&] {
        Boot();
        ScenesManager::ReloadScene();
        // Stops in the middle of the reload, while the purchases are not initialized and no
        // discount may cover the pack.
        RunUntil([] { return !Purchases().IsInitialized(); });
        EXPECT_EQ(Covering("GemPack3"), "");
        RunUntilActive();
        EXPECT_EQ(Covering("GemPack3"), "LanternSale");
        EXPECT_NEAR(Time::Utc() + LanternTimeLeft(), end, 0.1);
    });
    Away(86400);
    Boot();
    EXPECT_EQ(Covering("GemPack1"), "");
}

// A franchise reloads the scene, and the modules that heard it are stopped or cleared before the next ones start.
TEST_F(DiscountsTest, AFranchiseBeginsTheLanternSaleAndFillsThePiggyBankForTheNextScene) {
    const auto banked = [] { return Get<PiggyBankModule>().Controller().CurrencyValue(); };
    const double before = EarlierRun([&] {
        Boot();
        const double saved = banked();
        EXPECT_EQ(Covering("GemPack1"), "");
        Get<PrestigeModule>().Controller().TestPrestige();
        Reload();
        EXPECT_EQ(Covering("GemPack1"), "LanternSale");
        EXPECT_EQ(banked(), saved + 40);
        // Puts the saves on disk before the kill, for the next start to read. That start must show
        // 40 more and not 80, as the franchise pays once.
        FileWriter::Flush();
        Kill();
        return saved;
    });
    Boot();
    EXPECT_EQ(Covering("GemPack5"), "LanternSale");
    EXPECT_EQ(banked(), before + 40);
}

TEST_F(DiscountsTest, ADatedDiscountFollowsItsRange) {
    const auto in = [](double seconds) { return DateTime::FromUnixTime(Time::Utc() + seconds).ToIso(); };
    SetRemoteConfig(R"({"HarvestSaleDates": {"Enabled": true, "From": ")" + in(600) + R"(", "To": ")" + in(1200) +
                    "\"}}");
    Boot();
    // The checks fall at about 0.3, 600.6 and 1200.9 seconds: before, within and after the range
    // of 600 to 1200.
    for (const char* expected : {"", "HarvestSale", ""}) {
        RunSeconds(0.3);
        EXPECT_EQ(Covering("GemPack3"), expected);
        Away(600);
    }
}

// No discounts, no purchase to pay later and no delivery still to tell of. A record from before the last, of two
// elements, reads the same.
TEST_F(DiscountsTest, AnEmptyRecordIsAnEmptyListAndNil) {
    Boot();
    Purchases().Persistence().Save();
    // Compared byte for byte, so that a change in the number or the kind of the saved fields fails
    // here.
    EXPECT_EQ(EncodeRecord(Purchases().Persistence().Load()), "\x93\x90\xc0\xc0");
    EXPECT_FALSE(DecodeRecord<InAppPurchasesSaveData>("\x92\x90\xc0")->untoldDeliveries);
}

}
}
