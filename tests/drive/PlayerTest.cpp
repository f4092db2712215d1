#include "drive/Commands.h"
#include "engine/content/Content.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "support/EngineTest.h"

namespace com::Ostavel::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A graphic that says its node's tag.
struct Label : Image {
    Label() { SetBlocksTouches(false); }
    std::string PlainText() const override { return GetNode().Tag(); }
};

class PlayerTest : public EngineTest {
protected:
    void SetUp() override {
        Types::Register<Label>("Label");
        root = &Build(R"(
children:
  Hud:
    Canvas: {}
    children:
      Coins: {at: [0, 800], size: 100, tag: 15 coins, Label: {}}
      First: {at: [0, 400], size: 200, Image: {}, PointerTrigger: {}, children: {Label: {size: 50, tag: Buy, Label: {}}}}
      Second: {size: 200, Image: {}, PointerTrigger: {}, children: {Label: {size: 50, tag: Buy, Label: {}}}}
      Away: {at: [900, 0], size: 200, Image: {}, PointerTrigger: {}}
  Popup:
    active: false
    Canvas: {order: 1}
    children:
      Dimmer: {anchor: fill, Image: {alpha: 0.6}, PointerTrigger: {}}
      Panel: {size: 900, Image: {}}
)");
        root->Find("Hud/First")->SetName("Row");
        root->Find("Hud/Second")->SetName("Row");
        for (PointerTrigger* trigger : root->GetAllInChildren<PointerTrigger>())
            trigger->OnClick.Subscribe(nullptr,
                                       [this, trigger] { clicked.push_back(trigger->GetNode().AnchoredPosition().y); });
    }

    Node* root = nullptr;
    std::vector<float> clicked;
    Player player{clock};
};

TEST_F(PlayerTest, TargetsAreTextsPathsOrPoints) {
    for (const char* target : {"\"Buy\"", "Hud/Row[2]", "Row[1]/Label", "540,960", "10,10"})
        player.Tap(target);
    EXPECT_THAT(clicked, ElementsAre(400, 0, 400, 0));
}

TEST_F(PlayerTest, WhatIsHiddenOrCoveredCannotBeTapped) {
    EXPECT_THAT([&] { player.Tap("Away"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
    EXPECT_THAT([&] { player.Tap("Dimmer"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
    root->Find("Popup")->SetActive(true);
    EXPECT_THAT([&] { player.Tap("Row[1]"); }, ThrowsMessage<Failure>(HasSubstr("covered by Popup/")));
    player.Absent("Row[2]");
    player.Expect("Coins");
    player.Tap("Dimmer");
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(PlayerTest, TextsMatchByWholeWords) {
    player.Expect("Coins", "15");
    EXPECT_THAT([&] { player.Expect("Coins", "5"); }, ThrowsMessage<Failure>(HasSubstr("says \"15 coins\"")));
    EXPECT_THROW(player.Absent("\"coins\""), Failure);
    player.Absent("\"coin\"");
}

TEST_F(PlayerTest, ATermNamesItsTextInEveryLanguage) {
    Content::MountText("sell.texts.yaml", "Sell_Now: {en: Sell, es: Vender}");
    Node& button = *Build(R"(
children:
  Stall:
    Canvas: {order: 2}
    children:
      Sell: {at: [0, -600], size: 200, Image: {}, PointerTrigger: {}, children: {Label: {size: [200, 80], Text: {term: Sell_Now}}}}
)")
                        .Find("Stall/Sell");
    int sales = 0;
    button.Get<PointerTrigger>()->OnClick.Subscribe(nullptr, [&] { ++sales; });
    player.Tap("@Sell_Now");
    Localization::SetCurrentLanguage("Spanish");
    player.Wait(0.1);
    player.Absent("\"Sell\"");
    player.Tap("@Sell_Now");
    EXPECT_EQ(sales, 2);
    EXPECT_THAT([&] { player.Tap("@Buy_Now"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
}

TEST_F(PlayerTest, UntilWaitsForAButtonToBeUncovered) {
    root->Find("Popup")->SetActive(true);
    EXPECT_THROW(player.Until("Row[1]", 2), Failure);
    const double closing = clock.Elapsed() + 3;
    Application::On(FramePhase::Update).Subscribe(nullptr, [&] {
        root->Find("Popup")->SetActive(clock.Elapsed() < closing);
    });
    player.Until("Row[1]");
    EXPECT_NEAR(clock.Elapsed(), closing, 0.2);
}

TEST_F(PlayerTest, LookListsWhatCanBeReadAndTapped) {
    EXPECT_EQ(player.Look(), R"(screens: none
   540,160 text Hud/Coins "15 coins"
   540,560 tap  Hud/Row[1] "Buy"
   540,960 tap  Hud/Row[2] "Buy"
)");
    root->Find("Popup")->SetActive(true);
    EXPECT_EQ(player.Look(), R"(screens: none
    22,960 tap  Popup/Dimmer
and 1 tappable under a dimmer
)");
}

std::vector<Drive::Run> Read(const std::string& script) {
    std::istringstream text(script);
    std::vector<Drive::Run> runs = ReadScript(text, "test.drive");
    for (const Drive::Run& run : runs)
        std::ranges::for_each(run.commands, Check);
    return runs;
}

TEST(ScriptTest, RestartsSplitRunsAndKeepTheLaunchOptions) {
    const auto runs = Read("launch --seed 4\n\nexpect A \"two # words\" # a note\nkill\nrestart --after 2h\nback");
    ASSERT_EQ(runs.size(), 2);
    EXPECT_THAT(runs[0].commands[0].arguments, ElementsAre("A", "\"two # words\""));
    EXPECT_THAT(runs[1].options, ElementsAre("--seed", "4", "--after", "2h"));
    EXPECT_EQ(ParseSeconds("2h"), 7200);
    EXPECT_THROW(ParseSeconds("-1"), std::runtime_error);
}

TEST(ScriptTest, MistakesNameTheirLine) {
    for (const char* line : {"jump", "tap", "tap A B", "tap \"open", "launch --seed 2", "include missing.drive"})
        EXPECT_THAT([&] { Read(std::string("back\n") + line); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("test.drive:2:")));
    EXPECT_THROW(Read("quit\nback"), std::runtime_error);
}

}
}
