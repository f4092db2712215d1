/*
 * Runs easing curves, queued effects, cyclic motions, widgets, fitting and outlines, and compares
 * them with values worked out by hand. A typical case builds a node tree from YAML, lets simulated
 * time pass and reads the nodes back, so the expected number is the progress due at that moment.
 * The MotionTest constructor registers the types and mounts the content folder beforehand, while
 * the easing curves are plain functions and need no fixture. Pictures named in YAML are added to
 * Resources before the tree is built.
 */
#include "app/Game.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "kit/easing/EffectsManager.h"
#include "kit/fitting/ScreenFitting.h"
#include "kit/motion/CyclicBehaviour.h"
#include "kit/motion/LineRendererExtensions.h"
#include "kit/outlines/GlobalOutline.h"
#include "kit/widgets/FilterTick.h"
#include "kit/widgets/SwingingBar.h"
#include "kit/widgets/TakeColorFromBottomPixel.h"
#include "support/EngineTest.h"

namespace com::Ostavel {

using Curve = EasingCurves::Curve;

TEST(EasingCurves, RunFromStartToEndThroughThePublishedValues) {
    for (int curve = 0; curve <= 40; ++curve) {
        // The arguments are time, start, change and duration, so the end is 1 + 2 = 3. The tight
        // tolerance demands exact ends: a bare 2^(10 * (t - 1)) would begin about 0.001 of the
        // change too high.
        EXPECT_NEAR(EasingCurves::Evaluate(Curve(curve), 0, 1, 2, 4), 1, 1e-9) << curve;
        EXPECT_NEAR(EasingCurves::Evaluate(Curve(curve), 4, 1, 2, 4), 3, 1e-9) << curve;
    }
    // Start 0, change 1, duration 1. CubicEaseOutIn at 0.75, for instance, is 0.5 + 0.5 * 0.5^3 =
    // 0.5625. Time is not clamped, so SineEaseOut at 3 gives the sine of 270 degrees, -1, and a
    // number past the last curve gives 0.
    const std::vector<std::tuple<Curve, double, double>> cases{
        {Curve::QuadEaseOut, 0.5, 0.75},
        {Curve::CubicEaseOutIn, 0.75, 0.5625},
        {Curve::ExpoEaseIn, 0.5, 0.03125},
        {Curve::BounceEaseOut, 0.5, 0.765625},
        {Curve::ElasticEaseOut, 0.5, 1.015625},
        {Curve::BackEaseInOut, 0.25, -0.0996818},
        {Curve::SineEaseOut, 3, -1},
        {Curve(41), 0.5, 0},
    };
    for (const auto& [curve, time, value] : cases)
        EXPECT_NEAR(EasingCurves::Evaluate(curve, time, 0, 1, 1), value, 1e-6) << NameOf(curve);
}

class MotionTest : public EngineTest {
protected:
    MotionTest() {
        Mirefold::RegisterTypes();
        Content::Mount(Content::DataFolder() / "content");
    }
};

TEST_F(MotionTest, QueuedEffectsAndSequencesPlayInTurn) {
    Node& node = Build(R"(
Text: {}
ScaleEasingAnimation: {duration: 1, easingInfo: {startValue: 1, changeValue: 1}}
MoveToEasingAnimation: {duration: 1, xEasingInfo: {changeValue: 8}}
TextValueEasingAnimation: {easingInfo: {changeValue: 2.5}, stringFormat: "0.0"}
children:
  Both: {SequenceEasingAnimation: {easingAnimations: [.., Last]}}
  Last: {MoveToEasingAnimation: {zEasingInfo: {changeValue: 3}}}
)");
    // Three effects queue up: the sequence, then components 2 and 3, which are the move and the
    // text value. The sequence resolves .. to the first animation on the parent, the scaling, and
    // plays Last after it.
    EffectsManager::Instance()->AddEffect(*node.Find("Both")->Get<EasingAnimation>());
    for (const int index : {2, 3})
        EffectsManager::Instance()->AddEffect(dynamic_cast<IEffectable&>(*node.Components()[index]));

    RunSeconds(0.5);
    EXPECT_NEAR(node.Scale().x, 1.5, 1e-4);
    EXPECT_EQ(node.Find("Last")->LocalZ(), 0);
    // At 1.5 seconds the sequence is over and the move is halfway, 8 / 2 = 4, while the text still
    // waits for its turn.
    RunSeconds(1);
    EXPECT_EQ(node.Scale().x, 2);
    EXPECT_EQ(node.Find("Last")->LocalZ(), 3);
    EXPECT_NEAR(node.LocalPosition().x, 4, 0.5);
    EXPECT_EQ(node.Get<Text>()->GetText(), "");
    RunSeconds(1);
    EXPECT_EQ(node.Get<Text>()->GetText(), "2.5");
}

TEST_F(MotionTest, ACycleRepeatsAsOftenAsToldAndIsNotDoubledByPlay) {
    Node& node = Build(R"({at: [5, 0], CyclicMove:
        {translation: [10, 0], inverseLoop: true, duration: 1, inverseDuration: 1, inverseDelay: 1, repeat: 2}})");
    // From 5 the node goes out to 15 in the first second, stays there for the second and returns
    // in the third; the second round then does the same. Calling Play on the running cycle must
    // neither restart nor add to it.
    for (const float expected : {15, 15, 5, 15, 15}) {
        node.Get<CyclicMove>()->Play();
        RunSeconds(1);
        EXPECT_NEAR(node.AnchoredPosition().x, expected, 0.3);
    }
    RunSeconds(2);
    EXPECT_EQ(node.AnchoredPosition().x, 5);

    node.Get<CyclicMove>()->Play();
    RunSeconds(0.5);
    node.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(node.AnchoredPosition().x, 5);
}

TEST_F(MotionTest, SelfRunningMotionsStandWhereTheyShouldAfterAWhile) {
    Node& node = Build(R"(
children:
  Spin: {AutoRotate: {angularSpeed: 200}}
  Scroll: {Image: {}, ScrollGraphic: {velocity: [0.5, -0.5]}}
  Flick: {SpriteRenderer: {}, SpriteColorFlick: {duration: 1, delay: 1.4, inverseLoop: true, sleepColor: "#00ff00"}}
  Pulse: {Image: {}, ImageColorFlick: {duration: 1, endColor: "#000000"}}
  Dots: {Text: {text: "Wait..."}, TextVisibleCharacters: {}}
  Puff: {children: {Drift: {MoveAndDestroy: {duration: 2, mode: Parent}}}}
)");
    // By 2.5 seconds Spin has turned 500 degrees, 140 past a full turn; the offset of Scroll,
    // -1.25, has wrapped to -0.25; Flick is in its pause and Pulse halfway through its third run.
    // With mode Parent, MoveAndDestroy has removed Puff and not just Drift.
    RunSeconds(2.5);
    EXPECT_NEAR(std::fmod(node.Find("Spin")->Rotation(), 360), 140, 4);
    EXPECT_NEAR(node.Find("Scroll")->Get<Image>()->TextureOffset().y, -0.25, 0.02);
    EXPECT_EQ(node.Find("Flick")->Get<SpriteRenderer>()->GetColor(), (Color{0, 1, 0}));
    EXPECT_NEAR(node.Find("Pulse")->Get<Image>()->GetColor().r, 0.5, 0.05);
    EXPECT_EQ(node.Find("Puff"), nullptr);
    RunSeconds(0.2);
    EXPECT_EQ(node.Find("Dots")->Get<Text>()->MaxVisibleCharacters(), 6);
}

TEST_F(MotionTest, IdleMotionsLeaveNoTraceWhenSwitchedOff) {
    Node& node = Build(R"(
children:
  Swell: {CyclicScale: {rescale: [0, 1], isolatedCurves: true, duration: 2.5, inverseDuration: 1}}
  Rock: {CyclicRotation: {rotation: 40, duration: 2.5}}
  Badge: {at: [0, 7], NotifyIcon: {}}
)");
    // Half of the 2.5 seconds gives half of the change: 1 + 1 * 0.5 = 1.5 for the scale and 40 / 2
    // = 20 for the rotation.
    RunSeconds(1.25);
    EXPECT_NEAR(node.Find("Swell")->Scale().y, 1.5, 0.02);
    EXPECT_EQ(node.Find("Swell")->Scale().x, 1);
    EXPECT_NEAR(node.Find("Rock")->Rotation(), 20, 1);
    EXPECT_NEAR(node.Find("Badge")->AnchoredPosition().y, 37, 5);

    node.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(node.Find("Swell")->Scale().y, 1);
    EXPECT_EQ(node.Find("Rock")->Rotation(), 0);
    EXPECT_EQ(node.Find("Badge")->AnchoredPosition().y, 7);
}

TEST_F(MotionTest, AGlintPulsesAgainAndAgainWhileATextFlicks) {
    Node& node = Build(R"(
children:
  Spark: {use: UiSpark, UiSpark: {minSleepDuration: 0.5, maxSleepDuration: 0.5}}
  Word: {Text: {}, TextColorFlick: {duration: 1, startColor: "#000000"}}
)");
    const Node& glint = *node.Find("Spark/Glint");
    int pulses = 0;
    bool wasLit = false;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // Counts changes from dark to lit: exchange returns the state of the last frame and stores
        // the present one. Equal sleep bounds leave no room for chance in the count.
        pulses += !std::exchange(wasLit, glint.IsActiveSelf()) && glint.IsActiveSelf();
    }
    EXPECT_EQ(pulses, 4);
    EXPECT_NEAR(node.Find("Word")->Get<Text>()->GetColor().r, 0, 0.01);
}

TEST_F(MotionTest, ATickShowsItsStateAndAFillerTakesTheBottomPixel) {
    Picture ground(2, 2);
    // The one green pixel lies at (0, 1), so a green filler proves that this pixel was sampled.
    ground.Set(0, 1, {0, 1, 0});
    Resources::Add("test/ground", std::make_unique<Sprite>(ground));
    Node& node = Build(R"(
FilterTick: {labelText: Label, tick: Tick, labelSelectedColor: "#ff0000"}
TakeColorFromBottomPixel: {targetGraphic: Filler, sampleImage: Tick}
children: {Label: {Text: {}}, Tick: {Image: {sprite: test/ground}}, Filler: {Image: {}}})");
    EXPECT_FALSE(node.Find("Tick")->IsActiveSelf());
    node.Get<FilterTick>()->SwitchSelected();
    EXPECT_TRUE(node.Find("Tick")->IsActiveSelf());
    EXPECT_EQ(node.Find("Label")->Get<Text>()->GetColor(), (Color{1, 0, 0}));

    node.Get<TakeColorFromBottomPixel>()->SetColor();
    EXPECT_EQ(node.Find("Filler")->Get<Image>()->GetColor(), (Color{0, 1, 0}));
}

TEST_F(MotionTest, ACanvasFitsTheViewAndWhatSuitsAnotherShapeGoesAway) {
    Node& node = Build(R"(
Camera: {}
children:
  Floor: {size: [10, 600], Canvas: {mode: World}, FitWorldCanvasToScreen: {fitHeight: false, paddingRight: 0.1}}
  Wide: {AspectRatioDestroyer: {minAspectRatio: 0.6}}
  Tall: {AspectRatioDestroyer: {maxAspectRatio: 0.6}}
)");
    Node& floor = *node.Find("Floor");
    floor.Get<FitWorldCanvasToScreen>()->FitAndDestroy(*node.Get<Camera>());
    RunFrames(2);
    // The view is 4.8 high and 4.8 * 1080 / 1920 = 2.7 wide, less 0.1 of padding. Its ratio,
    // 0.5625, is below 0.6, which removes Wide and keeps Tall.
    EXPECT_NEAR(floor.WorldRect().Width(), 2.6, 1e-4);
    EXPECT_EQ(floor.Size().y, 600);
    EXPECT_EQ(node.Find("Wide"), nullptr);
    EXPECT_NE(node.Find("Tall"), nullptr);
}

TEST_F(MotionTest, TwoCoordinatesOfOneLinePointMoveTogether) {
    LineRenderer& line = *Build("LineRenderer: {points: [[0, 0], [1, 1]]}").Get<LineRenderer>();
    // The two moves overlap for half a second and the second outlasts the first. Each has to write
    // its own coordinate alone, or one would undo the other.
    LineRendererExtensions::DOMoveX(line, 1, 3, 0.5f);
    LineRendererExtensions::DOMoveY(line, 1, -2, 1);
    RunSeconds(1.1);
    EXPECT_EQ(line.Position(1), (Vector2{3, -2}));
}

TEST_F(MotionTest, TheSwingingBarGivesTheValueUnderItsArrow) {
    Node& node = Build(R"(
SwingingBar: {arrow: Arrow, valuePanels: [{panel: Inner, valueTexts: [Inner]}, {panel: Middle}, {panel: Outer}]}
children: {Arrow: {}, Inner: {size: 100, Text: {}}, Middle: {size: 300}, Outer: {size: 560}})");
    SwingingBar& bar = *node.Get<SwingingBar>();
    std::vector<float> values;
    bar.OnValueChange.Subscribe(&bar, [&](float value) { values.push_back(value); });
    bar.Setup(4, 1);
    EXPECT_EQ(node.Find("Inner")->Get<Text>()->GetText(), "x4");
    bar.Init();
    RunSeconds(0.75);
    EXPECT_EQ(bar.Stop(), 4);
    RunSeconds(1);
    // A value is reported when it changes, so turning round on the outer panel gives a single 2,
    // and nothing more arrives once the bar has stopped.
    EXPECT_THAT(values, testing::ElementsAre(2, 3, 4, 3, 2, 3, 4));
}

TEST_F(MotionTest, TheNotchFillsTheInsetsOrGoesAway) {
    // Instantiated while there are no insets yet, so it removes itself and the handle turns false.
    // The area set next is given by its corners, which leaves 1920 - 1800 = 120 at the top.
    const Handle<Node> needless = &Prefab::Named("shell/Notch").Instantiate();
    SafeAreaFitter::SetSafeArea({{0, 48}, {1080, 1800}});
    Node& notch = Prefab::Named("shell/Notch").Instantiate();
    RunFrames();
    EXPECT_FALSE(needless);
    EXPECT_NEAR(notch.Find("SafeArea/Top")->Size().y, 120, 0.01);
    EXPECT_NEAR(notch.Find("SafeArea/Bottom")->WorldRect().min.y, -2.4, 0.001);
}

TEST_F(MotionTest, ALocalOutlineStacksItsSecondPictureAtHalfSize) {
    Picture red(4, 4), veil(4, 4);
    for (int i = 0; i < 16; ++i) {
        red.Set(i % 4, i / 4, {1, 0, 0});
        // The left half of the veil is half-transparent blue. At half size the veil is 2 pixels
        // wide and 1 of them is blue, so (0, 3) is a mixture and (1, 3) stays pure red.
        veil.Set(i % 4, i / 4, i % 4 < 2 ? Color{0, 0, 1, 0.5f} : Color::Clear());
    }
    Resources::Add("test/red", std::make_unique<Sprite>(red));
    Resources::Add("test/veil", std::make_unique<Sprite>(veil));
    Node& node = Build("{SpriteRenderer: {}, LocalOutline: {renderer: ., textures: [test/red, test/veil]}}");
    const Picture stack = node.Get<SpriteRenderer>()->GetSprite()->ReadPixels();
    EXPECT_NEAR(stack.At(0, 3).b, 0.5, 0.01);
    EXPECT_EQ(stack.At(1, 3), (Color{1, 0, 0}));
}

TEST_F(MotionTest, OutlinesFollowTheirMasterAndOnlyUseChannelsThatExist) {
    Node& node = Build(R"(
GlobalOutlineManager: {channelMode: ThreeChannels}
children:
  Body: {GlobalOutline: {colorChannel: 2}, children: {Head: {GlobalOutline: {colorChannel: 1}}}})");
    auto& manager = *node.Get<GlobalOutlineManager>();
    // Head asks for channel 1 but sits below Body and takes its 2. Channel 5 does not exist among
    // the three and falls back to the colour of channel 0.
    EXPECT_EQ(node.Find("Body/Head")->Get<GlobalOutline>()->ColorChannel(), 2);
    EXPECT_EQ(manager.BufferColor(5), manager.BufferColor(0));
    EXPECT_NE(manager.BufferColor(2), manager.BufferColor(0));
    EXPECT_FALSE(manager.Bounds().IsEmpty());
    node.Find("Body")->SetActive(false);
    EXPECT_TRUE(manager.Bounds().IsEmpty());
}

}
