#include "drive/Player.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/player/GameStateModule.h"
#include "game/tutorials/overlay/TutorialView.h"
#include "kit/screens/ViewManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

using Step = EFirstTimeFlowStep;

/// A newcomer who does as Tobrin says, by taps. To spare the test the saving up, coins are added between lessons.
class FirstTimeFlowTest : public GameTest {
protected:
    FirstTimeFlowTest() { termsAccepted = false; }

    static Step Reached() { return FtueStateController::CurrentFirstTimeFlowStep(); }

    void PlayUntil(Step goal) {
        Drive::Player player(clock);
        for (int move = 0; Reached() < goal; ++move) {
            ASSERT_LT(move, 900) << "stuck after " << NameOf(Reached()) << "\n" << player.Look();
            player.Wait(0.4);
            if (Reached() < goal && !FollowTobrin(player) && !AnswerPopup(player))
                RunTheMarket(player);
        }
    }

private:
    static bool TapAny(Drive::Player& player, std::initializer_list<std::string> targets) {
        const auto target = std::ranges::find_if(targets, [&](const auto& name) { return player.CanTap(name); });
        if (target != targets.end())
            player.Tap(*target);
        return target != targets.end();
    }

    static bool FollowTobrin(Drive::Player& player) {
        if (const Node* target = Scenes::Find<TutorialView>()->HandTarget()) {
            const Vector2 point = Camera::Main()->WorldToScreen(target->WorldRect().Center());
            player.Tap(fmt::format("{:.0f},{:.0f}", point.x, 1920 - point.y));
            return true;
        }
        return TapAny(player, {"StoryTextPanel/Tap"});
    }

    static bool AnswerPopup(Drive::Player& player) {
        if (TapAny(player, {R"("Accept")", R"("Let's go!")", "ChallengeCompletedScreen/Claim", R"("Build it")",
                            R"("Play!")", R"("Open it")", "CardsPackConfirmPurchaseScreen/Panel/Confirm"}))
            return true;
        if (ViewManager::CurrentScreens().empty())
            return false;
        // Buttons pop up a little after their panel.
        if (player.Sees(R"("Nicely done!")") || player.Sees(R"("Welcome!")"))
            return true;
        if (!GameStateManager::IsTutorialActive())
            player.Back();
        else if (!TapAny(player, {"Panel/Close"}))
            player.Tap("540,1000");
        return true;
    }

    static void RunTheMarket(Drive::Player& player) {
        if (Reached() < Step::OpenBakery_Press || GameStateManager::IsTutorialActive())
            return;
        if (Reached() < Step::UpgradeTutorialEnds_Press) {
            TapAny(player, {"Bakery/OpenedGeneratorPanel/Canvas/Collect"});
            return;
        }
        GeneratorsView& tower = *Scenes::Find<GeneratorsView>();
        const auto& shops = tower.GetGeneratorsModule().Controller().Generators();
        const double coins = Reached() < Step::CardsTutorialEnds_Press ? 1e5 : 1e14;
        tower.GetGeneratorsModule().PurchaseCurrency()->Add(coins);
        tower.PurchaseCurrencyView().Add(coins);
        player.Wait(0.1);
        if (TapAny(player, {R"("Expand")"}))
            return;
        if (Reached() >= Step::CardsTutorialEnds_Press)
            shops[0]->SetLevel(std::max(shops[0]->Level(), 400u));

        const bool bakeryIsNext = shops[0]->Level() < 10 || (shops[1]->Level() > 0 && shops[0]->Level() < 25) ||
                                  Reached() >= Step::CardsTutorialEnds_Press;
        if (!bakeryIsNext && shops[1]->Level() >= 10)
            return;
        const std::string shop = bakeryIsNext ? "Bakery" : "Apothecary";
        TapAny(player, {shop + "/ClosedGeneratorPanel/Canvas/Purchase", shop + "/OpenedGeneratorPanel/Canvas/Upgrade",
                        shop + "/OpenedGeneratorPanel/Canvas/Boost"});
    }
};

TEST_F(FirstTimeFlowTest, LeadsFromTheTermsToTheFirstPrestigeAndReportsEachStepOnce) {
    BootWholeGame();
    PlayUntil(FtueStateController::LastStep);

    const Bytes bytes = ReadFile("services/analytics.log");
    const std::string sent(bytes.begin(), bytes.end());
    size_t previous = 0;
    for (int step = 1; step <= 67; ++step) {
        const std::string line = fmt::format("ftue_landmark step_number={} ", step);
        const size_t place = sent.find(line);
        ASSERT_TRUE(place != std::string::npos && place > previous && place == sent.rfind(line)) << line;
        previous = place;
    }
    EXPECT_THAT(sent, testing::HasSubstr("TUTORIAL_Chest"));
}

class InterruptedFlowTest : public FirstTimeFlowTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedFlowTest, CanBePlayedToTheEndAfterAKill) {
    EarlierRun([this] {
        BootWholeGame();
        PlayUntil(static_cast<Step>(GetParam()));
        Kill();
    });
    BootWholeGame();
    PlayUntil(FtueStateController::LastStep);
}

INSTANTIATE_TEST_SUITE_P(AtStep, InterruptedFlowTest, testing::Range(2, 67));

}
}
