/*
 * Checks the player that finds things on screen by text, path, term or point and taps, expects,
 * awaits or lists them, and the scripts that command it. The screen is a small tree with two
 * buttons, a coin label, a button out of sight and a popup that starts hidden. Clicks are recorded
 * by position, so a test sees which button a tap reached. The later tests read scripts without
 * performing them, or perform the disk command to make file operations fail.
 */
#include "drive/Commands.h"
#include "engine/content/Content.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "platform/files/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <cerrno>

namespace com::Ostavel::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A graphic that says its node's tag.
struct Label : Image {
    // Lets a tap on the text reach the button below it.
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
        // The YAML needs two distinct keys, so the equal names are given afterwards; paths then
        // tell the two apart by Row[1] and Row[2].
        root->Find("Hud/First")->SetName("Row");
        root->Find("Hud/Second")->SetName("Row");
        // Includes the trigger in the inactive popup. Only the height is noted: 400 for the first
        // button and 0 for the second.
        for (PointerTrigger* trigger : root->GetAllInChildren<PointerTrigger>())
            trigger->OnClick.Subscribe(nullptr,
                                       [this, trigger] { clicked.push_back(trigger->GetNode().AnchoredPosition().y); });
    }

    Node* root = nullptr;
    std::vector<float> clicked;
    Player player{clock};
};

TEST_F(PlayerTest, TargetsAreTextsPathsOrPoints) {
    // The text on both buttons means the first of them. The centre of the screen hits the second,
    // and a point with nothing under it is tapped without an error or a click, so five targets
    // make four clicks.
    for (const char* target : {"\"Buy\"", "Hud/Row[2]", "Row[1]/Label", "540,960", "10,10"})
        player.Tap(target);
    EXPECT_THAT(clicked, ElementsAre(400, 0, 400, 0));
}

TEST_F(PlayerTest, WhatIsHiddenOrCoveredCannotBeTapped) {
    // Lies 900 to the right of the centre, beyond the edge of the screen.
    EXPECT_THAT([&] { player.Tap("Away"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
    EXPECT_THAT([&] { player.Tap("Dimmer"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
    root->Find("Popup")->SetActive(true);
    EXPECT_THAT([&] { player.Tap("Row[1]"); }, ThrowsMessage<Failure>(HasSubstr("covered by Popup/")));
    // A button behind the panel counts as absent, but the coins can still be read through the half
    // transparent dimmer.
    player.Absent("Row[2]");
    player.Expect("Coins");
    // The panel covers the middle of the dimmer, so the tap has to find a part of it that is free.
    player.Tap("Dimmer");
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(PlayerTest, TextsMatchByWholeWords) {
    player.Expect("Coins", "15");
    // "5" is part of "15" but not a word of its own; likewise "coin" is not found in "15 coins".
    EXPECT_THAT([&] { player.Expect("Coins", "5"); }, ThrowsMessage<Failure>(HasSubstr("says \"15 coins\"")));
    EXPECT_THROW(player.Absent("\"coins\""), Failure);
    player.Absent("\"coin\"");
}

TEST_F(PlayerTest, ATermNamesItsTextInEveryLanguage) {
    // The texts are mounted before the button that uses the term is built.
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
    // Gives the shown text time to change to the new language before it is looked for.
    player.Wait(0.1);
    player.Absent("\"Sell\"");
    player.Tap("@Sell_Now");
    EXPECT_EQ(sales, 2);
    // A term without a text fails like any other target that is not found.
    EXPECT_THAT([&] { player.Tap("@Buy_Now"); }, ThrowsMessage<Failure>(HasSubstr("not in sight")));
}

TEST_F(PlayerTest, UntilWaitsForAButtonToBeUncovered) {
    root->Find("Popup")->SetActive(true);
    EXPECT_THROW(player.Until("Row[1]", 2), Failure);
    // Measured after the first Until has used up its two seconds, so the popup closes three
    // seconds from here.
    const double closing = clock.Elapsed() + 3;
    Application::On(FramePhase::Update).Subscribe(nullptr, [&] {
        root->Find("Popup")->SetActive(clock.Elapsed() < closing);
    });
    player.Until("Row[1]");
    EXPECT_NEAR(clock.Elapsed(), closing, 0.2);
}

TEST_F(PlayerTest, LookListsWhatCanBeReadAndTapped) {
    // The middle of the screen is 540,960 and heights count downwards, so a node at 800 is listed
    // at 160. A button is listed with the text of its label, and the one out of sight is left out.
    EXPECT_EQ(player.Look(), R"(screens: none
   540,160 text Hud/Coins "15 coins"
   540,560 tap  Hud/Row[1] "Buy"
   540,960 tap  Hud/Row[2] "Buy"
)");
    root->Find("Popup")->SetActive(true);
    // The panel leaves a margin of 90 on each side, and the dimmer is tapped there. Row[1] reaches
    // 50 above the panel and is counted as under the dimmer, while Row[2] is wholly behind the
    // panel.
    EXPECT_EQ(player.Look(), R"(screens: none
    22,960 tap  Popup/Dimmer
and 1 tappable under a dimmer
)");
}

// Checks each command without performing it, so a mistake in its words throws here.
std::vector<Drive::Run> Read(const std::string& script) {
    std::istringstream text(script);
    std::vector<Drive::Run> runs = ReadScript(text, "test.drive");
    for (const Drive::Run& run : runs)
        std::ranges::for_each(run.commands, Check);
    return runs;
}

TEST_F(PlayerTest, TheDiskFailsFromTheNthOperationOfAKindUntilItIsMended) {
    const TemporaryFolder folder;
    // Performs the command as if it stood on the first line of a script.
    const auto disk = [&](std::vector<std::string> words) {
        Perform({"disk", std::move(words), "test.drive:1"}, player);
    };
    // A replacement creates its file and writes it, two writes, syncs it, renames it and syncs its folder.
    const auto replace = [&] {
        // Returns 0 for success or the system's error number.
        try {
            Files::Replace(folder / "a.gd", "a");
            return 0;
        } catch (const std::system_error& error) {
            return error.code().value();
        }
    };
    const auto mend = [&] {
        // Mending prints a report on the fault, which is caught here for the comparison.
        testing::internal::CaptureStdout();
        disk({"ok"});
        return testing::internal::GetCapturedStdout();
    };
    struct Case {
        std::vector<std::string> fault;
        std::vector<int> errors;
    };
    // Each replacement makes two writes, so the third write belongs to the second replacement. The
    // fault then strikes every later write until it is mended, or just that one with "once". The
    // third sync falls in the second replacement too, while the first rename fails from the start.
    for (const auto& [fault, errors] : {Case{{"fail", "write", "3", "ENOSPC"}, {0, ENOSPC, ENOSPC}},
                                        Case{{"fail", "write", "3", "EIO", "once"}, {0, EIO, 0}},
                                        Case{{"fail", "rename", "1", "EROFS"}, {EROFS, EROFS, EROFS}},
                                        Case{{"fail", "sync", "3", "EACCES"}, {0, EACCES, EACCES}}}) {
        disk(fault);
        std::vector<int> seen;
        for (std::size_t time = 0; time < errors.size(); ++time)
            seen.push_back(replace());
        EXPECT_EQ(seen, errors) << fault[1] << " " << fault[2];
        EXPECT_THAT(mend(), HasSubstr("the fault struck " + fault[1] + " " + fault[2]));
        EXPECT_EQ(replace(), 0);
    }

    // A successful replacement removes nothing, so this fault stays unused; the report then says
    // what ran instead.
    disk({"fail", "remove", "1", "EIO"});
    EXPECT_EQ(replace(), 0);
    EXPECT_THAT(mend(), HasSubstr("the fault was never reached: 0 of that kind ran while it was armed, and of each: "
                                  "2 write, 2 sync, 1 rename, 0 remove"));
    // With no fault armed there is nothing to report.
    EXPECT_EQ(mend(), "");

    // Refused are a count of zero, an unknown kind, error or last word, a missing error, an
    // unknown verb and a word too many.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"fail", "write", "0", "EIO"},
                                               {"fail", "jump", "1", "EIO"},
                                               {"fail", "write", "1", "EBADF"},
                                               {"fail", "write", "1", "EIO", "twice"},
                                               {"fail", "write", "1"},
                                               {"mend"},
                                               {"ok", "now"}})
        EXPECT_THROW(disk(words), std::runtime_error) << words[0] << " " << words.back();
}

TEST(ScriptTest, RestartsSplitRunsAndKeepTheLaunchOptions) {
    // A # within quotes belongs to the text, and the quotes are kept; outside them it begins a
    // note. The restart begins the second run, which takes the launch options first and its own
    // after them.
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
    // No command may follow quit.
    EXPECT_THROW(Read("quit\nback"), std::runtime_error);
}

}
}
