/*
 * Presses, moves and lifts a simulated finger over buttons built from short scene descriptions,
 * and checks which events they raise and when. Subscribers append a letter for each event to one
 * string, heard, so a single comparison covers both the order and the number of events. Make and
 * MakeTwoInOnePlace empty that string and MakeInList does not. Tests that build in a loop switch
 * the old buttons off at the end of each pass, since the next ones stand in the same place.
 */
#include "kit/buttons/Button.h"
#include "engine/render/Camera.h"
#include "kit/buttons/RegisterButtons.h"
#include "support/TouchTest.h"

namespace com::Ostavel {
namespace {

constexpr Vector2 Over = ScreenSize / 2;
// Far enough to the side to be off a key of size 200.
constexpr Vector2 Beside = Over + Vector2{300, 0};

class ButtonTest : public TouchTest {
protected:
    ButtonTest() { RegisterButtons(); }

    /// Notes A for the action, R for the release and N for a press that is refused.
    Button& Watch(Node& root) {
        Button& button = *root.GetInChildren<Button>();
        button.Action.Subscribe(nullptr, [this] { heard += 'A'; });
        button.ReleaseAction.Subscribe(nullptr, [this] { heard += 'R'; });
        button.NoInteractableAction.Subscribe(nullptr, [this] { heard += 'N'; });
        RunFrames();
        return button;
    }
    Button& Make(std::string_view mode) {
        heard.clear();
        // Doubled braces are fmt's escape for single ones, so only the braces after mode are
        // filled in: OnClick gives Button: {mode: OnClick}.
        return Watch(Build(fmt::format(
            "{{Canvas: {{}}, children: {{Key: {{size: 200, TouchArea: {{}}, Button: {{mode: {}}}}}}}}}", mode)));
    }
    Button& MakeInList() {
        return Watch(Build(R"(
Canvas: {}
ScrollView: {content: Rows}
children:
  Rows: {size: [1080, 4000], children: {Key: {size: 200, TouchArea: {}, Button: {}}}})"));
    }

    /// Two buttons that hold, in one place, the second inactive. A is heard for the first and B for the other.
    Node& MakeTwoInOnePlace() {
        heard.clear();
        Node& root = Build(R"(
Canvas: {}
children:
  First: {size: 200, TouchArea: {}, Button: {mode: OnHold}}
  Other: {size: 200, TouchArea: {}, Button: {mode: OnHold}, active: false})");
        root.Find("First")->Get<Button>()->Action.Subscribe(nullptr, [this] { heard += 'A'; });
        root.Find("Other")->Get<Button>()->Action.Subscribe(nullptr, [this] { heard += 'B'; });
        RunFrames();
        return root;
    }
    /// The other button takes the first one's place, and its press.
    static void HandOver(Node& root) {
        Button& first = *root.Find("First")->Get<Button>();
        Button& other = *root.Find("Other")->Get<Button>();
        // The order matters: the other button must be active to take the press, and the first must
        // still hold it when handing it over.
        other.SetActive(true);
        first.HandOverPress(other);
        first.SetActive(false);
    }

    std::string heard;
};

TEST_F(ButtonTest, EachModeActsAtItsOwnMoments) {
    // The first string is for a finger that presses, leaves, comes back and lifts, with a dot
    // between the moves. In "A.R.A.R" leaving releases and coming back acts again. The second
    // string is for a finger that lifts beside the button: "ARR" has one release for leaving and
    // another for the lift.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"OnClick", "...A", ""},
                                                                       {"OnDown", "A...", "A"},
                                                                       {"OnDownAndRelease", "A.R.A.R", "ARR"},
                                                                       {"OnHold", "...A", ""}};
    for (const auto& [mode, leftAndBack, liftedBeside] : cases) {
        Button& button = Make(mode);
        Press(Over);
        heard += '.';
        MoveTo(Beside);
        heard += '.';
        MoveTo(Over);
        heard += '.';
        Lift();
        // Takes the letters and leaves heard empty, so that the second gesture is judged alone.
        EXPECT_EQ(std::exchange(heard, ""), leftAndBack) << mode;

        Press(Over);
        MoveTo(Beside);
        Lift();
        EXPECT_EQ(heard, liftedBeside) << mode;
        button.SetActive(false);
    }
}

TEST_F(ButtonTest, ADisabledButtonOnlyRefuses) {
    Button& button = Make("OnClick");
    Press(Over);
    button.SetEnabled(false);
    Lift();
    Tap(Over);
    // Two gestures meet the disabled button, the press it interrupts and a whole tap, yet one
    // refusal is heard and no action.
    EXPECT_EQ(heard, "N");
}

TEST_F(ButtonTest, AHoldRightAfterATapRepeatsAtOneRate) {
    Make("OnHold");
    Tap(Over);
    RunSeconds(0.2);
    Press(Over);
    // The tap gave the one A. At 0.45 s the new hold has not repeated yet; by 0.78 s it has three
    // times. The lift then adds the fifth, and the second that follows shows that nothing goes on
    // repeating.
    RunSeconds(0.45);
    EXPECT_EQ(heard, "A");
    RunSeconds(0.33);
    EXPECT_EQ(heard, "AAAA");
    Lift();
    RunSeconds(1);
    EXPECT_EQ(heard, "AAAAA");
}

TEST_F(ButtonTest, DisablingEndsAHoldBeforeOrAfterItsFirstRepeat) {
    // At 0.2 s the hold has not repeated, at 0.55 s it has once. Enabling the button again under
    // the same finger does not revive the hold: neither the next half second nor the lift adds a
    // letter.
    for (const auto& [heldFor, expected] : {std::pair(0.2, "N"), std::pair(0.55, "AN")}) {
        Button& button = Make("OnHold");
        Press(Over);
        RunSeconds(heldFor);
        button.SetEnabled(false);
        RunSeconds(0.5);
        button.SetEnabled(true);
        RunSeconds(0.5);
        Lift();
        EXPECT_EQ(heard, expected);
        button.SetActive(false);
    }
}

TEST_F(ButtonTest, AHoldHandedOverGoesOnInTheButtonThatTakesItsPlace) {
    // Handed over in the first wait and between repeats, the hold keeps its times: A is the first button, B the other.
    for (const auto& [heldFor, expected] : {std::pair(0.2, "BBBB"), std::pair(0.55, "ABBB")}) {
        SCOPED_TRACE(heldFor);
        Node& root = MakeTwoInOnePlace();
        Press(Over);
        RunSeconds(heldFor);
        HandOver(root);
        // Brings both holds to 0.77 s in all, time for three repeats, and the lift makes the
        // fourth letter. Handed over at 0.55 s, the first repeat has already gone to the first
        // button, hence "ABBB".
        RunSeconds(0.77 - heldFor);
        Lift();
        EXPECT_EQ(heard, expected);
        root.SetActive(false);
    }
}

TEST_F(ButtonTest, AFingerThatLeavesAHoldHandedOverEndsIt) {
    // Also at once, before the finger has been seen over the button that took the press.
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce);
        Node& root = MakeTwoInOnePlace();
        Press(Over);
        RunSeconds(0.55);
        HandOver(root);
        if (!atOnce)
            RunFrames();
        // The A came before the handover. Half a second would be enough for more repeats, so the
        // missing B shows that leaving ended the hold, and the lift beside the button does not act
        // either.
        MoveTo(Beside);
        RunSeconds(0.5);
        Lift();
        EXPECT_EQ(heard, "A");
        root.SetActive(false);
    }
}

TEST_F(ButtonTest, APressThatIsCutShortReleasesOnce) {
    Button& button = Make("OnDownAndRelease");
    Press(Over);
    button.SetEnabled(false);
    button.SetEnabled(true);
    Lift();
    Press(Over);
    button.SetActive(false);
    Lift();
    // Disabling gives the first R and deactivating the second. Enabling the button under the
    // finger starts no new press, and neither lift releases again.
    EXPECT_EQ(heard, "ARAR");
}

TEST_F(ButtonTest, ADragScrollsTheListAndCancelsThePress) {
    Button& button = MakeInList();
    Drag(Over, Over + Vector2{0, 300});
    // The key's parent is Rows, the content that the list moves. The empty string below rules out
    // a release or a refusal as well as an action.
    EXPECT_GT(button.GetNode().Parent()->AnchoredPosition().y, 200);
    EXPECT_EQ(heard, "");
}

TEST_F(ButtonTest, AButtonThatVanishesLetsGoOfTheList) {
    Button& button = MakeInList();
    // Found while the key still stands, since the button must not be used once its node is
    // destroyed.
    const ScrollView& list = *button.GetNode().GetInParents<ScrollView>();
    Press(Over);
    MoveTo(Over + Vector2{0, 60});
    ASSERT_TRUE(list.IsDragging());
    button.GetNode().Destroy();
    RunFrames();
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(ButtonTest, ShowsItsStateRelativeToTheAuthoredLook) {
    Button& button = Watch(Build(R"(
Canvas: {}
children:
  Key:
    size: 200
    scale: 2
    Image: {}
    Button:
      enabled: false
      baseImages: [.]
      resizeObject: .
      rescaleObject: .
      stylePresets:
        ButtonStylePresets:
          normal: {resize: 10, style: {StylePreset: {baseColor: "#00ff00"}}}
          pressed: {rescale: -0.5}
          disabled: {resize: 10, style: {StylePreset: {baseColor: "#000000"}}})"));
    const Node& node = button.GetNode();
    const Graphic& base = *node.Get<Graphic>();
    // Read with no wait beyond the frames that Watch runs: a button that starts disabled has its
    // disabled look from the start.
    EXPECT_EQ(base.GetColor(), Color::Black());

    button.SetEnabled(true);
    RunSeconds(0.1);
    EXPECT_EQ(base.GetColor(), (Color{0, 1, 0, 1}));

    Press(Over);
    RunSeconds(0.1);
    // The pressed style sets no resize, yet the 10 of the other styles still comes off the
    // authored size: 200 - 10 = 190. Its rescale is added to the authored scale: 2 - 0.5 = 1.5.
    EXPECT_EQ(std::pair(node.Size().x, node.Scale().x), std::pair(190.f, 1.5f));
    button.SetActive(false);
    button.SetActive(true);
    // Switching the button off and on drops the style's changes at once, with no frame run, and
    // brings back the authored 200 and 2.
    EXPECT_EQ(std::pair(node.Size().x, node.Scale().x), std::pair(200.f, 2.f));
}

}
}
