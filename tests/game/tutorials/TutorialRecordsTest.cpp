#include "drive/Player.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/scene/expansion/ExpandGeneratorScreen.h"
#include "game/scene/expansion/ExpansionComponent.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/state/player/GameStateModule.h"
#include "game/tutorials/DisableTutorial.h"
#include "game/tutorials/challenges/GuidedChallengesModule.h"
#include "game/tutorials/challenges/GuidedChallengesScreen.h"
#include "game/tutorials/overlay/TutorialView.h"
#include "kit/screens/ViewManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

/// A player who has finished everything, but for the one record that a test replaces.
class TutorialRecordsTest : public GameTest {
protected:
    void BootWithRecord(const std::string& tutorial, std::string_view record) {
        StartPlatform();
        WriteFile(tutorial + "_1.gd", record);
        BootWholeGame();
    }
    static Generator& Bakery() { return *Get<GeneratorsModule>().Controller().Generators().front(); }
    void OpenBakeryInAnEarlierRun() {
        EarlierRun([this] {
            Boot();
            Bakery().SetLevel(3);
            Get<GeneratorsModule>().Persistence().Save();
        });
    }
    void ExpectToCompleteUnseen(const std::string& tutorial) {
        OpenBakeryInAnEarlierRun();
        BootWithRecord(tutorial, "\xC0");
        RunUntil([&] { return Get<TutorialModule>(tutorial).IsCompleted(); }, 10);
        EXPECT_FALSE(Scenes::Find<TutorialView>()->IsVisible());
    }
};

TEST_F(TutorialRecordsTest, ALostPurchaseRecordCompletesUnseenWhenTheBakeryIsOpen) {
    ExpectToCompleteUnseen("PurchaseGeneratorTutorial");
}

TEST_F(TutorialRecordsTest, ALostCollectRecordLeavesNoOverlayUp) {
    ExpectToCompleteUnseen("CollectTutorial");
}

TEST_F(TutorialRecordsTest, AChallengePastTheListCompletesTheChain) {
    BootWithRecord("GuidedChallenges", "\x92\xC2\x09");
    EXPECT_TRUE(Get<GuidedChallengesModule>().IsCompleted());
}

// The back key closes a finished challenge's popup unclaimed. Nothing offers it again in that run; the next start
// finds the challenge complete and does.
TEST_F(TutorialRecordsTest, ANegativeChallengeIsTheFirstAndItsPopupClosedUnclaimedComesAtTheNextStart) {
    OpenBakeryInAnEarlierRun();
    const bool leftUnclaimed = EarlierRun([this] {
        BootWithRecord("GuidedChallenges", "\x92\xC2\xFF");
        Drive::Player player(clock);
        player.Until("\"3/5\"");
        Bakery().SetLevel(5);
        player.Until("ChallengeCompletedScreen/Claim");
        player.Back();
        player.Wait(10);
        return ViewManager::CurrentScreens().empty() && !Scenes::Find<ChallengeCompletedScreen>() &&
               !Scenes::Find<GuidedChallengesScreen>() && Get<GuidedChallengesModule>().Controller().CanClaimReward();
    });
    EXPECT_TRUE(leftUnclaimed);

    BootWithRecord("GuidedChallenges", ReadFile("GuidedChallenges_1.gd"));
    Drive::Player player(clock);
    player.Until("ChallengeCompletedScreen/Claim");
    EXPECT_EQ(Get<GuidedChallengesModule>().Controller().CurrentIndex(), 0);
    player.Tap("ChallengeCompletedScreen/Claim");
    player.Wait(3);
    player.Expect("Counters/Hard", "2");
    EXPECT_EQ(Get<GuidedChallengesModule>().Controller().CurrentIndex(), 1);
}

// A claim whose next challenge is met already is followed by that challenge's popup, as a claim is by a banner.
TEST_F(TutorialRecordsTest, AClaimWhoseNextChallengeIsMetAlreadyOffersThatOneAtOnce) {
    EarlierRun([this] {
        Boot();
        Bakery().SetLevel(25);
        Get<GeneratorsModule>().Persistence().Save();
    });
    BootWithRecord("GuidedChallenges", "\x92\xC2\x02");
    Drive::Player player(clock);
    player.Until("\"0/1\"");
    Get<GeneratorsModule>().Controller().Generators().at(1)->SetLevel(1);
    player.Until("ChallengeCompletedScreen/Claim");
    EXPECT_EQ(Get<GuidedChallengesModule>().Controller().CurrentIndex(), 2);
    player.Tap("ChallengeCompletedScreen/Claim");
    player.Wait(1);
    player.Until("ChallengeCompletedScreen/Claim");
    EXPECT_EQ(Get<GuidedChallengesModule>().Controller().CurrentIndex(), 3);
}

// A claim of a guided challenge, or a start that passes one met already, records its first-time steps: they land with
// the record of the claim or wait with it. Before, with a folder holding a file at the challenges' place from the
// start, the start passed the first challenge, met, and its steps landed claimed without its gems; with one at the
// steps' place, the claim landed and its steps were lost for good, since the steps take only the next one.
class UnsavableChallengeTest : public TutorialRecordsTest, public testing::WithParamInterface<const char*> {
protected:
    static GuidedChallengesController& Chain() { return Get<GuidedChallengesModule>().Controller(); }
    static double Gems() { return Chain().CurrentChallenge().RewardCurrency().Value(); }
    static EFirstTimeFlowStep Step() { return FtueStateController::CurrentFirstTimeFlowStep(); }
};

TEST_P(UnsavableChallengeTest, AClaimLandsWithItsStepsOrWaitsWithThemAndIsPaidOnce) {
    using enum EFirstTimeFlowStep;
    EarlierRun([this] {
        StartPlatform();
        WriteFile("GuidedChallenges_1.gd", std::string_view("\x92\xC2\x00", 3));
        Boot();
        // A new player at the end of the opening lessons, shown the first challenge, who then meets it.
        for (auto step = static_cast<int>(Step()) + 1; step <= static_cast<int>(GuidedChallenge_1_Show); ++step)
            Get<GameStateModule>().GetFtueStateController().RegisterFirstTimeFlowStep(
                static_cast<EFirstTimeFlowStep>(step));
        Bakery().SetLevel(5);
        EXPECT_TRUE(Chain().CanClaimReward());
        EXPECT_EQ(Step(), GuidedChallenge_1_Completed);
    });
    const std::filesystem::path place = dataFolder / GetParam();
    const std::filesystem::path aside = dataFolder / "aside";
    // From now on the start leaves the tutorials' records as they are.
    termsAccepted = false;
    const double before = EarlierRun([&] {
        Boot();
        // The save's place can take no file from now on; a start would stop at the folder.
        std::filesystem::rename(place, aside);
        std::filesystem::create_directories(place / "inside");
        const double gems = Gems();
        RunSeconds(1);
        if (Chain().CurrentIndex() == 0 && Chain().CanClaimReward())
            Chain().ClaimReward();
        RunSeconds(2);
        Kill();
        return gems;
    });
    std::filesystem::remove_all(place);
    std::filesystem::rename(aside, place);

    Boot();
    EXPECT_EQ(Step(), GuidedChallenge_1_Completed);
    EXPECT_EQ(Gems(), before);
    ASSERT_EQ(Chain().CurrentIndex(), 0);
    ASSERT_TRUE(Chain().CanClaimReward());
    Chain().ClaimReward();
    RunSeconds(2);
    EXPECT_EQ(Gems(), before + 2);
    EXPECT_EQ(Step(), GuidedChallenge_2_Show);
}

INSTANTIATE_TEST_SUITE_P(AtThePlaceOf, UnsavableChallengeTest,
                         testing::Values("GuidedChallenges_1.gd", "GameStateModule_v3.gd"));

TEST_F(TutorialRecordsTest, TheChallengeBannersButtonOpensTheSettingsOverIt) {
    OpenBakeryInAnEarlierRun();
    BootWithRecord("GuidedChallenges", "\x92\xC2\x00");
    Drive::Player player(clock);
    player.Until("\"3/5\"");
    player.Tap("GuidedChallengesScreen/Panel/Settings");
    player.Until("SettingsScreen/Panel/Close");
    player.Tap("SettingsScreen/Panel/Close");
    player.Wait(1);
    player.Absent("SettingsScreen");
    player.Expect("\"3/5\"");
}

TEST_F(TutorialRecordsTest, TheFranchiseLessonWaitsForTheBuildItPopupToClose) {
    OpenBakeryInAnEarlierRun();
    BootWithRecord("PrestigeTutorial", "\xC0");
    Drive::Player player(clock);
    player.Wait(3);
    auto& bakery =
        dynamic_cast<OpenedGeneratorPanel&>(Scenes::Find<GeneratorsView>()->GeneratorsPanels().front()->CurrentPanel());
    bakery.ShowExpandPanel();
    player.Until("ExpandGeneratorScreen/Panel/Close");
    Get<PrestigeModule>().Controller().SetPrestigeAvailable(true);
    player.Wait(5);
    EXPECT_FALSE(Scenes::Find<TutorialView>()->IsInUse());

    player.Back();
    player.Wait(1);
    EXPECT_EQ(Scenes::Find<ExpandGeneratorScreen>(), nullptr);
    player.Until("Front/Prestige");
    EXPECT_TRUE(Scenes::Find<TutorialView>()->IsInUse());
    player.Tap("Front/Prestige");
    player.Until("StoryTextPanel/Tap");
}

TEST_F(TutorialRecordsTest, TheFirstKeeperStaysInTheLightWhileTheShadeFalls) {
    OpenBakeryInAnEarlierRun();
    BootWithRecord("AutoCollectTutorial", "\xC0");
    Drive::Player player(clock);
    player.Wait(1);
    const Handle<SpriteRenderer> keeper = Scenes::Find<GeneratorsView>()
                                              ->GeneratorsPanels()
                                              .front()
                                              ->GetNode()
                                              .GetInChildren<CharacterExpansionComponent>()
                                              ->GetNode()
                                              .GetInChildren<SpriteRenderer>();
    Bakery().OnAutoCollect.Raise(Bakery());
    player.Wait(4.4);
    EXPECT_EQ(keeper->GetSortingLayer(), SortingLayer::Named("Layout"));
    // The shade begins to fall at 4.5 s and is dark at 4.75 s.
    player.Wait(0.2);
    EXPECT_EQ(keeper->GetSortingLayer(), SortingLayer::Named("Tutorial"));
    EXPECT_FALSE(player.Sees("StoryTextPanel/Tap"));

    player.Until("StoryTextPanel/Tap");
    const auto& tutorial = Get<TutorialModule>("AutoCollectTutorial");
    player.Until(
        [&] {
            player.Tap("StoryTextPanel/Tap");
            return tutorial.IsCompleted();
        },
        "the keeper's story to end");
    EXPECT_EQ(keeper->GetSortingLayer(), SortingLayer::Named("Layout"));
    EXPECT_EQ(keeper->GetMaskInteraction(), MaskInteraction::Inside);
}

TEST_F(TutorialRecordsTest, TheDebugSwitchCompletesOnlyWhatIsLeftAndSparesAFullPurse) {
    EarlierRun([this] {
        Boot();
        CurrencyController& coins = Get<CurrencyController>("SoftCurrency");
        coins.Add(1e15);
        RunUntil([&] { return coins.Value() == 1e15; }, 1);
        coins.Context()->Persistence().Save();
    });
    const struct Switch {
        Switch() { DisableTutorial::Disable = true; }
        ~Switch() { DisableTutorial::Disable = false; }
    } on;
    StartPlatform();
    WriteFile("CollectTutorial_1.gd", "\x92\xC3\x05");
    BootWithRecord("PrestigeTutorial", "\xC0");
    const auto body = [this](const std::string& file) {
        const Bytes bytes = ReadFile(file);
        return std::string(bytes.begin(), bytes.end());
    };
    RunUntil([&] { return body("PrestigeTutorial_1.gd") == "\x91\xC3"; }, 5);

    EXPECT_EQ(body("CollectTutorial_1.gd"), "\x92\xC3\x05");
    EXPECT_EQ(Get<CurrencyController>("SoftCurrency").Value(), 1e15);
    EXPECT_FALSE(Scenes::Find<TutorialView>()->IsVisible());
}

}
}
