/*
 * Runs the interface from raw input to layout, with nodes built from short descriptions. Input is
 * reported through the Input functions, a frame is run so that the event system picks it up, and
 * Listener writes what its node hears to the shared list heard. Hits asks for the nodes under a
 * point without pressing anything, and Box reads a laid-out rectangle as numbers. Layouts,
 * canvases and scrolling do their work during frames, so the cases run some before they look.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Effects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Touch offsets count from here, where nodes centred on a screen canvas lie.
constexpr Vector2 middle = ScreenSize / 2;
std::vector<std::string> heard;

// Records the event and the name of the node that handled it, not of the one touched, so that
// bubbling shows in the names.
class Listener : public Behaviour, public IPressHandler, public IHoverHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void Note(const std::string& what) { heard.push_back(what + " " + GetNode().Name()); }
};

class UiTest : public EngineTest {
protected:
    // The descriptions name Listener as a component, so it has to be registered before a tree is
    // built.
    UiTest() { Types::Register<Listener>("Listener"); }

    void Down(Vector2 offset = {}) { Report(Input::FingerDown, offset); }
    void MoveTo(Vector2 offset) { Report(Input::FingerMove, offset); }
    void Up(Vector2 offset = {}) { Report(Input::FingerUp, offset); }
    // Running a frame after each report gives it a frame of its own. Cases that need several
    // reports within one frame call Input directly.
    void Report(void (*report)(int, Vector2), Vector2 offset) {
        report(0, middle + offset);
        RunFrames();
    }

    static std::vector<std::string> Hits(Vector2 offset = {}) {
        std::vector<std::string> names;
        for (const Node* node : EventSystem::Raycast(middle + offset))
            names.push_back(node->Name());
        return names;
    }

    /// Left, top, width and height within the parent, from its top left.
    static std::array<float, 4> Box(const Node* node) {
        const Vector2 corner = node->LocalPosition() + node->LocalRect().min - node->Parent()->LocalRect().min;
        // Positions grow upwards, so the top is what the parent has left above the child. A child
        // 1800 high at the bottom of a parent of 1920 has its top at 120.
        return {corner.x, node->Parent()->Size().y - corner.y - node->Size().y, node->Size().x, node->Size().y};
    }

    // Only Face has an image to hit and only A listens, so whatever A hears has bubbled up from
    // its child.
    Node& BuildButton() {
        return Build("{Canvas: {}, children: {A: {Listener: {}, children: {Face: {size: 200, Image: {}}}}}}");
    }

    ScrollView& BuildList(const std::string& options = "") {
        // The content is 1400 high in a view of 400, which leaves 1000 to scroll: 100 pixels are
        // 0.1 of the normalized position, where 1 is the top. At the top, Row lies under the
        // middle of the screen, where the touches land. The options are spliced into the
        // ScrollView's fields and so begin with a comma.
        Node& root = Build("{Canvas: {}, children: {List: {size: 400, ScrollView: {content: Content" + options +
                           R"(}, children: {
            Content: {size: [400, 1400], children: {Row: {anchor: top, at: [0, -200], size: 100, Image: {}, Listener: {}}}}}}}})");
        auto& list = *root.GetInChildren<ScrollView>();
        list.ScrollToTop();
        RunFrames();
        return list;
    }
};

TEST_F(UiTest, TouchesShorterThanAFrameAreSpreadOutAndAHoveringMouseIsNone) {
    Input::FingerMove(Input::MouseFinger, {1, 1});
    for (int tap = 0; tap < 2; ++tap) {
        // Both taps are over before any frame runs. They must come out as four frames with one
        // phase each, every phase at its own position, or a quick tap would be lost.
        Input::FingerDown(Input::MouseFinger, {5, 5});
        Input::FingerUp(Input::MouseFinger, {6, 5});
    }
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, phase == TouchPhase::Began ? 5 : 6);
    }
    Input::PressBack();
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::BackPressed());
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(UiTest, AScreenCanvasCoversTheViewInTheFrameTheCameraMoves) {
    Node& camera = Build("Camera: {}");
    Node& holder =
        Build("{at: [3, 1], scale: 2, children: {Hud: {Canvas: {}, children: {Corner: {anchor: top-right}}}}}");
    // The camera moves after the normal updates, so the canvas has to be placed later still in the
    // same frame.
    Application::On(FramePhase::LateUpdate).Subscribe(nullptr, [&] { camera.SetPosition({0, -7}); });
    RunFrames();
    // The view is 2.7 by 4.8 units, so its top right corner is 1.35 to the right and 2.4 above the
    // camera at -7. The holder's offset and scale must have no effect.
    EXPECT_LT((holder.Find("Hud/Corner")->Position() - Vector2{1.35f, -4.6f}).Length(), 1e-4);
}

TEST_F(UiTest, ACanvasCoversTheViewOnlyWhileNoCanvasLiesAboveIt) {
    Node& outer = Build("{size: 100, Canvas: {}}");
    Node& plain = Build("{size: 100}");
    Node& inner = Build("{size: 50, Canvas: {}}", &plain);
    const auto covers = [&] {
        // Set to 50 first, so that a screen size left over from an earlier check cannot pass for a
        // fresh one.
        inner.SetSize({50, 50});
        RunFrames();
        return inner.Size() == ScreenSize;
    };
    EXPECT_TRUE(covers());
    inner.SetParent(&outer);
    EXPECT_FALSE(covers());
    inner.SetParent(&plain);
    EXPECT_TRUE(covers());
    plain.SetParent(&outer);
    EXPECT_FALSE(covers());
    plain.SetParent(nullptr);
    EXPECT_TRUE(covers());

    // A canvas that comes above, even switched off, and goes.
    Component& above = plain.Add(std::make_unique<Canvas>());
    EXPECT_FALSE(covers());
    // A canvas that is switched off still counts as lying above; only its removal frees the inner
    // one.
    above.SetComponentEnabled(false);
    EXPECT_FALSE(covers());
    above.DestroyComponent();
    RunFrames();
    EXPECT_TRUE(covers());

    // Moved while its node was off, it looks again when the node is on.
    inner.SetActive(false);
    inner.SetParent(&outer);
    inner.SetActive(true);
    EXPECT_FALSE(covers());
}

TEST_F(UiTest, TouchesFollowTheDrawingOrderAcrossCanvases) {
    Build("{Canvas: {mode: World}, scale: 0.0025, children: {Floor: {size: 300, Image: {}}}}");
    Node& hud = Build(R"(
Canvas: {layer: UI}
children:
  Lifted: {size: 100, Image: {}, Canvas: {layer: Tutorial}}
  Clear: {anchor: fill, Image: {alpha: 0}}
  Later: {size: 100, rotation: 45, Image: {}}
  Deaf: {size: 100, Image: {blocksTouches: false}}
  Flat: {size: 100, scale: 0, Image: {}}
  Ghost: {CanvasGroup: {blocksTouches: false}, children: {Inner: {size: 100, Image: {}}}}
  Window: {size: 50, at: [300, 0], Clip: {}, children: {Wide: {size: 900, Image: {}}}}
)");
    // The topmost comes first. Clear is hit although it is fully transparent, while Deaf, the
    // children of Ghost and the zero-sized Flat are passed over. Wide reaches the middle, but its
    // Clip cuts it off there.
    EXPECT_THAT(Hits(), ElementsAre("Lifted", "Later", "Clear", "Floor"));
    // Later is turned by 45 degrees and reaches only about 71 along the axes. This point is 48 +
    // 48 = 96 away in that measure, so it misses, though it lies within the unturned square.
    EXPECT_THAT(Hits({48, 48}), ElementsAre("Lifted", "Clear", "Floor"));
    EXPECT_THAT(Hits({300, 0}), ElementsAre("Wide", "Clear"));
    hud.Find("Lifted")->Get<Canvas>()->SetComponentEnabled(false);
    hud.Find("Window")->Get<Clip>()->SetComponentEnabled(false);
    // With its canvas off, Lifted is gone altogether and does not fall back to the parent canvas.
    // Without the clip, Wide spans -150 to 750 and is on top as the last child.
    EXPECT_THAT(Hits(), ElementsAre("Wide", "Later", "Clear", "Floor"));
}

TEST_F(UiTest, WhatIsOffScreenClippedAwayOrFadedOutIsNotDrawn) {
    struct Counted : Image {
        // Overrides the drawing to note the final alpha instead, so the list holds just what the
        // scene decided to draw.
        void Draw(Painter&, Color color) override { heard.push_back(fmt::format("{} {}", GetNode().Name(), color.a)); }
    };
    Types::Register<Counted>("Counted");
    Build(R"(
Canvas: {}
children:
  Away: {size: 100, at: [700, 0], Counted: {}}
  Window: {size: 100, Clip: {}, children: {In: {size: 50, Counted: {}}, Out: {size: 50, at: [200, 0], Counted: {}}}}
  Gone: {CanvasGroup: {alpha: 0}, size: 100, Counted: {}}
  Half: {CanvasGroup: {alpha: 0.5}, children: {Nested: {size: 100, Canvas: {order: 1}, Counted: {alpha: 0.5}}}}
)");
    Painter painter;
    PaintScene(painter, 540, 960);
    // Away begins at 650, beyond the half width of 540, and Out lies outside its window's 50.
    // Group alpha passes through a nested canvas: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(heard, ElementsAre("In 1", "Nested 0.25"));
}

TEST_F(UiTest, ATapBubblesToTheNearestHandler) {
    BuildButton();
    Down();
    Up();
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "up A", "click A", "exit A"));
}

TEST_F(UiTest, TheReleaseGoesToThePressedNodeWhereverTheFingerIs) {
    BuildButton();
    Down();
    Up({400, 0});
    // The release is 400 away from a face that reaches 100. The node hears the finger leave before
    // it hears the release, and there is no click.
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "exit A", "up A"));
}

TEST_F(UiTest, APauseTakesTheTouchAwayWithoutAClick) {
    BuildButton();
    Down();
    // The finger never reports its release here; the pause itself has to end the press.
    Application::Pause();
    Application::Resume();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "exit A", "up A"));
}

TEST_F(UiTest, AHandlerStillHearsTheFingerLeaveWhenWhatItTouchedIsDestroyed) {
    Node& root = BuildButton();
    Down();
    root.Find("A/Face")->Destroy();
    RunFrames(2);
    // A has already heard the exit when it is destroyed, so the later release finds nobody and
    // adds nothing.
    root.Destroy();
    RunFrames();
    Up();
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "exit A"));
}

TEST_F(UiTest, TheGateDropsAPressButOnlyDelaysARelease) {
    BuildButton();
    bool open = false;
    EventSystem::SetGate([&] { return open; });
    Down();
    open = true;
    // The press came while the gate was closed and was dropped, so its release must not be heard
    // even though the gate is open by now.
    Up();
    EXPECT_THAT(heard, IsEmpty());

    Down();
    open = false;
    // This press was taken, so its release is owed to A. It waits while the gate is closed and
    // arrives in a frame after it opens.
    Up();
    EXPECT_THAT(heard, ElementsAre("enter A", "down A"));
    open = true;
    RunFrames();
    EXPECT_THAT(heard, testing::Contains("up A"));
}

TEST_F(UiTest, DraggingAListCancelsTheClickAndLetsItGlideToAStop) {
    ScrollView& list = BuildList();
    Down();
    MoveTo({0, EventSystem::DragThreshold - 1});
    EXPECT_FALSE(list.IsDragging());
    // The list follows from the point where the drag began, at 20, not from the first touch.
    // Moving on to 120 scrolls 100 of 1000, which gives 0.9.
    for (float y = 20; y <= 120; y += 10)
        MoveTo({0, y});
    EXPECT_NEAR(list.NormalizedPosition().y, 0.9, 1e-3);
    Up({0, 130});
    EXPECT_THAT(heard, ElementsAre("enter Row", "down Row", "up Row", "exit Row"));

    RunSeconds(4);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.6, 0.1);
    // Any report from here on fails the case: the glide has to end fully and not creep on in tiny
    // steps.
    list.OnValueChanged.Subscribe(nullptr, [] { ADD_FAILURE() << "still moving"; });
    RunSeconds(1);
}

TEST_F(UiTest, AnElasticListGivesAndSpringsBackAndAClampedOneDoesNot) {
    for (const bool elastic : {true, false}) {
        ScrollView& list = BuildList(elastic ? "" : ", elastic: false");
        Down();
        MoveTo({0, -30});
        MoveTo({0, -330});
        // The list starts at the top and is pulled 300 further. The elastic one yields only about
        // 117 of that, which is 0.117 above 1.
        EXPECT_NEAR(list.NormalizedPosition().y, elastic ? 1.117 : 1, 0.005);
        Up({0, -330});
        RunSeconds(1.5);
        EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-3);
        // The old list would otherwise still lie under the next round's touches.
        list.GetNode().Root().DestroyChildren();
        RunFrames();
    }
}

TEST_F(UiTest, TheWheelScrollsToTheEndAndNoFurtherUnlessTheListIsDisabled) {
    ScrollView& list = BuildList();
    Vector2 reported;
    list.OnValueChanged.Subscribe(nullptr, [&](Vector2 position) { reported = position; });
    // One notch scrolls 200 of 1000, from 1 to 0.8. Thirty would go far past the end and stop at
    // 0.
    for (const auto& [notches, position] : {std::pair(-1.0f, 0.8f), std::pair(-30.0f, 0.0f)}) {
        Input::TurnWheel(notches, middle);
        RunSeconds(1);
        EXPECT_NEAR(reported.y, position, 1e-3);
    }
    list.SetComponentEnabled(false);
    Input::TurnWheel(1, middle);
    RunSeconds(1);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-3);
}

TEST_F(UiTest, NestedLayoutsSettleInOneFrame) {
    Node& column = Build(R"(
size: [300, 0]
VerticalLayout: {spacing: 10, padding: [20, 5, 30, 15], stretch: true, fit: true}
children:
  Row:
    size: [0, 50]
    HorizontalLayout: {spacing: 10, align: bottom-left}
    children: {Icon: {size: 40, pivot: top-left}, Name: {size: 20, LayoutElement: {flex: 1}}, Price: {size: 60}}
  Hidden: {size: 500, active: false}
  Badge: {size: 500, LayoutElement: {ignore: true}}
  Tiles:
    GridLayout: {cell: [100, 80], spacing: 10, fit: true, centerLastRow: true}
    children: {A: {}, B: {}, C: {}}
)");
    RunFrames();
    // The padding runs left, bottom, right, top: 20 from the left, 15 from the top, and 300 - 20 -
    // 30 = 250 wide.
    EXPECT_THAT(Box(column.Find("Row")), ElementsAre(20, 15, 250, 50));
    EXPECT_THAT(Box(column.Find("Row/Icon")), ElementsAre(0, 10, 40, 40));
    // Name is the flexible one and takes what is left over: 250 - 40 - 60 - 2 * 10 = 130.
    EXPECT_THAT(Box(column.Find("Row/Name")), ElementsAre(50, 30, 130, 20));
    EXPECT_THAT(Box(column.Find("Tiles")), ElementsAre(20, 75, 250, 170));
    EXPECT_THAT(Box(column.Find("Tiles/B")), ElementsAre(130, 0, 100, 80));
    // Two cells of 100 fit into 250, so C is alone in its row and centred at (250 - 100) / 2 = 75.
    EXPECT_THAT(Box(column.Find("Tiles/C")), ElementsAre(75, 90, 100, 80));
    // Hidden and Badge take no space: 15 + 50 + 10 + 170 + 5 = 250.
    EXPECT_EQ(column.Size().y, 250);

    column.Find("Tiles/C")->Destroy();
    // Rebuild works at once, without a frame, and must no longer count the destroyed tile: 15 + 50
    // + 10 + 80 + 5 = 160.
    Layout::Rebuild(column);
    EXPECT_EQ(column.Size().y, 160);
}

TEST_F(UiTest, AResizedChildMayAddAndRebuildLayouts) {
    class Grower : public Behaviour {
        void OnRectChanged() override {
            // Switched off before it adds anything, so that the rebuild below does not set it
            // growing again. The count of 2 + 40 = 42 shows that it grew once.
            SetComponentEnabled(false);
            Node& column = *GetNode().Parent();
            for (int i = 0; i < 40; ++i)
                Node::Create("Row", &column).Add<SizeFitter>();
            Layout::Rebuild(column);
        }
    };
    Node& column = Build("{size: 300, VerticalLayout: {stretch: true}, children: {A: {}, B: {SizeFitter: {}}}}");
    // Stretching resizes A during the layout pass, so the column gains children and is rebuilt
    // while it is being laid out.
    column.Child(0).Add<Grower>();
    RunFrames(2);
    ASSERT_EQ(column.ChildCount(), 42);
    EXPECT_EQ(column.Child(41).Size().x, 300);
}

TEST_F(UiTest, AGroupLeavesItsChildrenAloneWhileAtRestOrDisabled) {
    Node& column = Build("{size: 100, VerticalLayout: {}, children: {A: {size: 20}, B: {size: 20}}}");
    Node& b = *column.Find("B");
    RunFrames();
    b.SetAnchoredX(500);
    RunFrames();
    // Nothing the group depends on has changed, so the moved x of 500 stays. The y of -30 is 20
    // for A plus half of B.
    EXPECT_EQ(b.AnchoredPosition(), (Vector2{500, -30}));

    column.Get<Layout>()->SetComponentEnabled(false);
    column.Find("A")->Destroy();
    RunFrames();
    EXPECT_EQ(b.AnchoredPosition(), (Vector2{500, -30}));
    column.Get<Layout>()->SetComponentEnabled(true);
    RunFrames();
    // Enabling lays the children out again: B moves up into A's place and loses the x set by hand.
    EXPECT_EQ(b.AnchoredPosition(), (Vector2{50, -10}));
}

TEST_F(UiTest, TheSafeAreaFitterKeepsClearOfANotch) {
    SafeAreaFitter::SetSafeArea({{0, 0}, {1080, 1800}});
    Node& root = Build("{Canvas: {}, children: {Safe: {SafeAreaFitter: {}}}}");
    EXPECT_THAT(Box(root.Find("Safe")), ElementsAre(0, 120, 1080, 1800));
}

TEST_F(UiTest, ASliderClampsWhateverItIsGiven) {
    Node& bar = Build("{Slider: {fill: Fill, max: 8, value: 2}, children: {Fill: {Image: {}}}}");
    Slider& slider = *bar.Get<Slider>();
    const Image& fill = *bar.GetInChildren<Image>();
    EXPECT_EQ(fill.FillAmount(), 0.25f);
    // Comparisons with NaN are false, so plain clamping would let it through; it has to come out
    // as 0.
    for (const auto& [given, kept] : {std::pair(-1.0f, 0.0f), {INFINITY, 8}, {NAN, 0}, {6, 6}}) {
        slider.SetValue(given);
        EXPECT_EQ(slider.Value(), kept);
    }
    slider.SetMaxValue(3);
    // Lowering the maximum pulls the value of 6 down with it.
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(fill.FillAmount(), 1);
    slider.SetMaxValue(0);
    // With an empty range the fill is 0 and not the result of 0 / 0.
    EXPECT_EQ(fill.FillAmount(), 0);
}

TEST_F(UiTest, ATintFadesFromWhereTheLastOneGotToAndLeavesTheColour) {
    Image& image = *Build("Image: {}").Get<Image>();
    image.CrossFadeTint(Color::Black(), 1);
    RunSeconds(0.5);
    image.CrossFadeTint(Color::White(), 1);
    RunSeconds(0.5);
    // The first fade had reached 0.5 when the second began, and half of the way from there to
    // white is 0.75.
    EXPECT_NEAR(image.Tint().r, 0.75, 1e-3);
    EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(UiTest, APointFindsTheNearestColliderOfItsLayers) {
    Node& root = Build(R"(
layer: Touchable
children:
  Ball: {z: -1, scale: 2, Collider: {radius: 0.25}}
  Wall: {Collider: {size: [4, 1]}}
  Other: {z: -5, layer: Scenery, Collider: {size: 9}}
)");
    const std::vector<std::string> layers{"Touchable"};
    // The ball's radius is 0.25 * 2 = 0.5, so both shapes hold the point, and the lower z counts
    // as nearer.
    EXPECT_EQ(Collider::At({0.45f, 0}, layers), root.Find("Ball")->Get<Collider>());
    // The point is 0.64 from the centre, outside the circle but inside a square around it, so the
    // wall behind is found.
    EXPECT_EQ(Collider::At({0.45f, 0.45f}, layers), root.Find("Wall")->Get<Collider>());
    // Other covers this point and is nearest of all, but its layer was not asked for.
    EXPECT_EQ(Collider::At({0, 2}, layers), nullptr);
}

}
}
