/*
 * Boots a test game with two economies and drives currency balances through adding, paying,
 * rewarding, saving and reloading. A change to a balance is first held as pending and becomes the
 * published value in a later frame, so the tests run frames between changing a balance and
 * checking what was announced. Changes to SoftCurrency gather in the fixture, while saves are
 * checked by decoding the file on disk. Files that have to be loaded at boot are written before
 * Start.
 */
#include "framework/core/rules/IAction.h"
#include "framework/production/economy/CurrencyPrice.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/legacy/CurrencyIndexToKeysUpgrader.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "support/GameTest.h"
#include "support/Rules.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ticket : Asset, ICurrencyPriceable {
    static void Describe(Type<Ticket>& type) { type.Field("price", &Ticket::price); }
    CurrencyPrice& Price() override { return price; }

    CurrencyPrice price;
};

/// The shipped economy, and a second one with a currency of its own.
class Currencies : public GameTest {
protected:
    // Ticket is registered before booting because the YAML names it as a type. The subscription
    // comes after, since the controller exists only once the game is up; a balance loaded at boot
    // is therefore not recorded as a change.
    void Start() {
        Types::Register<Ticket>();
        BootWith(R"(
Shells: {CurrencyModel: {}}
ShellsCurrency: {CurrencyController: {model: Shells}}
Beach: {EconomyModule: {settings: {EconomySettings: {currencies: [ShellsCurrency]}}}}
FerryTicket: {Ticket: {price: {currency: SoftCurrency, baseAmmount: 200}}}
TestSceneModules: {ModulesManager: {upgraders: [EconomyUpgrader], modules: [Economy, Beach]}})");
        Coins().OnChange.Subscribe(nullptr, [this](double change) { _changes.push_back(change); });
    }

    // Looked up anew on each call, so it still gives the current controller after a scene reload.
    static CurrencyController& Coins() { return Get<CurrencyController>("SoftCurrency"); }
    std::vector<double> TakeChanges() { return std::exchange(_changes, {}); }
    // Sees only what has reached the disk, so a pending or unsaved balance does not show here.
    double Saved(const std::string& key) {
        return DecodeRecord<EconomySaveData>(ReadFile("Economy_2.gd"))->GetCurrencyDataByKey(key)->ammount;
    }

private:
    std::vector<double> _changes;
};

TEST_F(Currencies, PublishOneNetChangeAFrame) {
    Start();
    Coins().Add(3);
    Coins().Add(4);
    Coins().Add(-5);
    Coins().Substract(-5);
    // The pending sum is 3 + 4 - 5 + 5 = 7, but Value stays at 0 until a frame publishes it.
    EXPECT_EQ(Coins().Value(), 0);
    RunFrames();
    Coins().Add(10);
    // A net change of zero must raise no event, hence nothing between 7 and -9 below.
    Coins().Substract(10);
    RunFrames();
    Coins().Substract(9);
    RunFrames();
    EXPECT_EQ(Coins().Value(), -2);
    // Restart publishes without a frame: going from -2 back to 0 gives the final 2.
    Coins().Restart();
    EXPECT_THAT(TakeChanges(), ElementsAre(7, -9, 2));

    // 1234 is below the second argument and is written in full; 10000 equals it and is shortened.
    EXPECT_EQ(Coins().Model().SmartFormatWithColor(1234, 10000),
              R"(<sprite name="SoftCurrency" tint="1"><color=#FFC233>1234</color>)");
    EXPECT_EQ(Coins().Model().SmartFormat(10000, 10000), R"(<sprite name="SoftCurrency" tint="1">10.0K)");
}

TEST_F(Currencies, KeepForeignEntriesInTheSaveAndAppendNewOnes) {
    // The s suffix keeps the embedded zero bytes; a plain C string would end at the first one.
    const Bytes foreign = "\xc0\x92\xa3Old\xcb\x40\x14\0\0\0\0\0\0"s;
    // The C of Clients is written as \x43 because a hex escape swallows every hex digit after it,
    // and C is one.
    WriteFile("Economy_2.gd", "\x91\x94" + foreign + "\x92\xacSoftCurrency\x64\x92\xa7\x43lients\xca\x7f\xc0\0\0"s);
    Start();
    EXPECT_EQ(Coins().Value(), 100);
    const double clients = Get<CurrencyModel>("Clients").StartingValue();
    EXPECT_EQ(Get<CurrencyController>("Clients").Value(), clients) << "NaN is no balance";

    Coins().Add(28);
    Away(1);
    EXPECT_THAT(TakeChanges(), ElementsAre(28));
    EXPECT_THAT(ReadFile("Economy_2.gd"),
                testing::StartsWith("\x91\x95" + foreign + "\x92\xacSoftCurrency\xcb\x40\x60\0\0\0\0\0\0"s));
    EXPECT_EQ(Saved("HardCurrency"), Get<CurrencyController>("HardCurrency").Value());
}

TEST_F(Currencies, AnAsynchronousSaveWaitsForTheBalanceToBePublished) {
    Start();
    bool written = false;
    Routines::OnNextFrame(nullptr, [&] {
        // The change is still pending when the save is requested, so finding 12 on disk shows that
        // the write came after publishing.
        Coins().Add(12);
        Coins().Context()->Persistence().SaveAsync([&] { written = true; });
    });
    RunUntil([&] { return written; });
    EXPECT_EQ(Saved("SoftCurrency"), 12);

    // No frame is run between this change and the reload request, yet the 1 must survive: 12 + 1 =
    // 13.
    Coins().Add(1);
    ScenesManager::ReloadScene();
    RunUntilActive();
    EXPECT_EQ(Coins().Value(), 13);
}

TEST_F(Currencies, APriceTellsWhenItCanBePaid) {
    Start();
    CurrencyPrice& price = Get<Ticket>("FerryTicket").price;
    std::vector<bool> answers;
    price.OnCanPayChange().Subscribe(nullptr, [&](IPrice&, bool canPay) { answers.push_back(canPay); });
    Coins().Add(120);
    RunFrames();
    EXPECT_THAT(answers, IsEmpty());

    const auto discount =
        Authored<IAction>("ImproveCurrencyPriceAction: {priceable: FerryTicket, improveFactorSubstract: 0.5}");
    // Half off 200 makes the price 100, which 120 covers, so the answer comes at once without a
    // frame. Paying leaves 20.
    discount->GetController()->Execute({});
    EXPECT_THAT(answers, ElementsAre(true));
    price.Pay();
    // A second half would make the ticket free, but the discount is capped: the price stays
    // slightly above 20, so a balance of 20 cannot pay it.
    discount->GetController()->Execute({});
    RunFrames();
    EXPECT_EQ(Coins().Value(), 20);
    EXPECT_THAT(answers, ElementsAre(true, false)) << "the discount stops a hair short of 90 %";

    // Disposing drops the discounts and brings back the base price.
    price.Dispose();
    EXPECT_EQ(price.Ammount(), 200);
    EXPECT_THROW(ActionConfig(discount).Get(), NotImplementedError);
}

TEST_F(Currencies, AValueConditionRemembersTheHighestBalance) {
    Start();
    const std::string yaml = "CurrencyValueCondition: {currency: SoftCurrency, valueEquation: 100}";
    Watched hundred(yaml);
    EXPECT_FALSE(hundred->Start());
    for (const double balance : {60, 10, 100}) {
        Coins().Set(balance);
        RunFrames();
    }
    EXPECT_EQ(hundred.TakeEvents(), "PPC");

    // The balance is already 100 here. The fresh condition is met on starting and reports it; the
    // one restored from stored values is met too but must not report it again.
    Watched fresh(yaml), restored(Stored<ICondition>(yaml)->GetController(5, 5));
    EXPECT_TRUE(fresh->Start() && restored->Start());
    EXPECT_EQ(fresh.TakeEvents(), "C");
    EXPECT_EQ(restored.TakeEvents(), "");
}

TEST_F(Currencies, TheSetValueActionPublishesAtOnce) {
    Start();
    const auto set = [](const std::string& fields) {
        return Stored<IAction>("SetCurrencyValueAction: {currency: SoftCurrency, " + fields + "}")->GetController();
    };
    // The silent change to 5 is never announced, not even after a frame, but it does count as the
    // new base: the next event is 8 - 5 = 3.
    EXPECT_TRUE(set("currencyValue: 5, silent: true")->Execute({}));
    RunFrames();
    EXPECT_TRUE(set("currencyValue: 8, save: true")->Execute({}));
    EXPECT_THAT(TakeChanges(), ElementsAre(3));
    EXPECT_EQ(Saved("SoftCurrency"), 8);

    // A controller made before the reload must refuse to run afterwards instead of changing a
    // balance.
    const auto late = set("currencyValue: 1");
    ScenesManager::ReloadScene();
    EXPECT_FALSE(late->Execute({}));
}

TEST_F(Currencies, AStoredRewardFindsItsCurrencyInAnyEconomy) {
    Start();
    CurrencyController& shells = Get<CurrencyController>("ShellsCurrency");
    RewardConfig holder(std::make_shared<CurrencyReward>(&shells, 4));
    EXPECT_EQ(holder.type, "com.Ostavel.HalcyraFramework.Economy.CurrencyRewardConfig");
    // The stored text names the module's type rather than Beach, so the currency has to be
    // searched for across the economies.
    EXPECT_EQ(holder.data, R"({"economyModule":"EconomyModule","currency":"Shells","currencyValue":4})");
    // 4 times the multiplier 2.5 gives 10, visible in the frame value before any frame has run.
    holder.Get()->GetController()->Take(2.5f);
    EXPECT_EQ(shells.FrameCurrencyValue(), 10);
    RunUntil([&] { return HasFile("Beach_1.gd"); });

    // An unknown currency is logged once, and taking the reward does not throw.
    holder.data = R"({"economyModule":"EconomyModule","currency":"Pebbles","currencyValue":4})";
    holder.Get()->GetController()->Take();
    EXPECT_EQ(CountLogged("does not exist"), 1);
}

TEST_F(Currencies, AnOldSaveIsConvertedAndKeptAsABackup) {
    const Bytes old = EncodeRecord(Mirefold::Deprecated::EconomySaveData_v2{{700, 8}});
    WriteFile("Economy_1.gd", old);
    // An earlier backup is already in place, to show that the converted save replaces it.
    WriteFile("Economy_1.gd.bak", "older");
    Start();
    EXPECT_EQ(Coins().Value(), 700);
    EXPECT_EQ(Saved("HardCurrency"), 8);
    EXPECT_EQ(Saved("Clients"), Get<CurrencyModel>("Clients").StartingValue());
    EXPECT_FALSE(HasFile("Economy_1.gd"));
    EXPECT_EQ(ReadFile("Economy_1.gd.bak"), old);
}

TEST_F(Currencies, AnOldSaveStaysWhenTheNewOneCannotBeWritten) {
    WriteFile("Economy_1.gd", "unreadable");
    // Putting a file beneath this path turns Economy_2.gd.tmp into a directory, so no file of that
    // name can be written. The old save may go only once the new one exists.
    WriteFile("Economy_2.gd.tmp/obstacle", "");
    Start();
    EXPECT_TRUE(HasFile("Economy_1.gd"));
    EXPECT_FALSE(HasFile("Economy_2.gd"));
}

}
}
