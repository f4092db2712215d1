#include "drive/Player.h"
#include "engine/scene/Scenes.h"
#include "framework/core/modules/TutorialModule.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/screens/prestige/PrestigeScreen.h"
#include "game/tutorials/overlay/PointingHand.h"
#include "kit/buttons/Button.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {
namespace {

/// A player who has done every tutorial but the map's.
class PrestigeTutorialTest : public GameTest {
protected:
    void SetUp() override {
        StartPlatform();
        WriteFile("PrestigeTutorial_1.gd", "\xC0");
    }

    /// Moves a child of the map's template, as its author would.
    static void Place(std::string_view child, float x, float y) {
        Definition& map = *Content::Find(Definition::Kind::Template, "screens/prestige/PrestigeScreen");
        Data* node = const_cast<Data&>(map.Composed()).Find("children")->Find(child);
        ASSERT_NE(node, nullptr) << child;
        Data at = Data::List();
        at.Items() = {Data::Number(x), Data::Number(y)};
        node->Set("at", std::move(at));
    }
};

TEST_F(PrestigeTutorialTest, PutsThePillsBackWhereTheMapsTemplateHasThem) {
    Place("Clients", 150, -70);
    Place("Bonus", 690, -70);
    BootWholeGame();
    // Spending coins is what brings clients, and enough of them makes a franchise possible.
    CurrencyController& coins = *Get<GeneratorsModule>().PurchaseCurrency();
    coins.Add(1e18);
    coins.Sync();
    coins.Substract(9e17);
    coins.Sync();
    ASSERT_TRUE(Get<PrestigeModule>().Controller().PrestigeAvailable());
    Drive::Player player(clock);
    player.Until(
        [] {
            const auto* hand = Scenes::Find<PointingHand>();
            return hand && hand->IsActiveInHierarchy();
        },
        "the hand on the map's tab");
    player.Tap("Front/Prestige");
    player.Until("StoryTextPanel/Tap");
    const PrestigeScreen& map = *Scenes::Find<PrestigeScreen>();

    // Tobrin's lines lift each pill onto the overlay in turn and bring it back before the overlay hands it to the map
    // again, at its end, when the map's own panel comes back. A pill brought back elsewhere would jump then.
    struct Pill {
        const Node* node;
        Vector2 authored;
        const Node* home = nullptr;
        Vector2 lastOnOverlay;
        bool wasLifted = false;
    };
    std::array pills = {Pill{&map.PrestigeCurrencyButton().GetNode(), {150, -70}}, Pill{&map.BonusPanel(), {690, -70}}};
    for (Pill& pill : pills)
        pill.home = pill.node->Parent();
    const auto follow = [&] {
        for (Pill& pill : pills) {
            if (pill.node->Parent() != pill.home)
                pill.lastOnOverlay = pill.node->AnchoredPosition();
            pill.wasLifted = pill.wasLifted || pill.node->Scale().x > 1.5f;
        }
    };
    const auto isOver = [&] { return pills[1].wasLifted && map.PrestigeInfoPanel().IsActiveInHierarchy(); };
    for (int taps = 0; !isOver(); ++taps) {
        ASSERT_LT(taps, 12) << player.Look();
        player.Until([&] { return isOver() || player.CanTap("StoryTextPanel/Tap"); }, "the story's next line");
        if (isOver())
            break;
        player.Tap("StoryTextPanel/Tap");
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            follow();
        }
    }
    ASSERT_FALSE(Get<TutorialModule>("PrestigeTutorial").IsCompleted());

    for (const Pill& pill : pills) {
        SCOPED_TRACE(pill.node->Name());
        EXPECT_TRUE(pill.wasLifted);
        // To within the last frame's step of the return, which the overlay ends in the frame it arrives.
        EXPECT_LT((pill.lastOnOverlay - pill.authored).Length(), 5);
        EXPECT_EQ(pill.node->Parent(), pill.home);
        EXPECT_EQ(pill.node->AnchoredPosition(), pill.authored);
        EXPECT_EQ(pill.node->Scale(), Vector2(1, 1));
    }
}

}
}
