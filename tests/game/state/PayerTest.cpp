/*
 * Buys through the test store and checks what that makes of the player: a payer, announced once,
 * and free of ads even when the local save is gone.
 */
#include "game/state/player/GameStateModule.h"
#include "services/store/StoreTest.h"
#include "support/Rules.h"

namespace com::Ostavel::Mirefold {
namespace {

using PayerTest = StoreTest;

TEST_F(PayerTest, OnlyTheFirstCompletedPurchaseMakesAPayer) {
    Boot();
    int announced = 0;
    GameStateManager::OnBecomePayer.Subscribe(nullptr, [&] { ++announced; });
    const auto isNoPayer = Read<std::shared_ptr<ICondition>>(
        Yaml::Parse("IsAPayerCondition: {gameStateModule: GameStateModule, isAPayer: false}", "test"));
    const auto running = isNoPayer->GetController();

    Buy("GemPack1", "Cancel");
    EXPECT_TRUE(running->Start());
    Buy("GemPack1");
    Buy("GemPack2");
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(running->Check());
    EXPECT_TRUE(ConditionConfig(isNoPayer.get()).Get()->GetController()->Start());

    EXPECT_TRUE(GameStateManager::JustPaid());
    // Twice the allowed pause is surely a new session, and a payment counts as just made only
    // within the session it was made in.
    Away(2 * GameStateManager::SESSION_PAUSE_ALLOWED);
    EXPECT_FALSE(GameStateManager::JustPaid());
}

TEST_F(PayerTest, OnlyAConditionStartedBeforeTheStatesInitHearsThePurchase) {
    StartPlatform();
    const std::string isPayer = "IsAPayerCondition: {gameStateModule: GameStateModule}";
    // Starts listening before Boot initialises the state; the later one starts after it and misses
    // the same purchase.
    Watched early(isPayer);
    EXPECT_FALSE(early->Start());
    Boot();
    Watched late(isPayer);
    EXPECT_FALSE(late->Start());

    Buy("GemPack1");
    EXPECT_EQ(early.TakeEvents(), "PC");
    EXPECT_EQ(late.TakeEvents(), "");
}

TEST_F(PayerTest, TheStoreRestoresNoAdsAfterTheSaveIsLost) {
    EarlierRun([&] {
        Boot();
        Buy("NoAds");
    });
    // With the local record deleted, both flags can come back only from what the store remembers.
    std::filesystem::remove(dataFolder / "GameStateModule_v3.gd");
    Boot();
    EXPECT_TRUE(GameStateManager::NoAds());
    EXPECT_TRUE(GameStateManager::IsPayer());
}

}
}
