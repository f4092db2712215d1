/*
 * Moves tower and map cameras with simulated fingers, wheel, tilt and direct calls, and checks
 * where they end up. The fixture builds one scene from YAML, initialises its vertical camera and
 * runs frames before a test body starts. Input goes in through the touch helpers or Input, the
 * frames that follow hand it on, and the assertions read positions, sizes or the state of
 * PointerInputController. Distances follow from a view 4.8 units high on 1920 pixels, so 400
 * pixels of finger travel are worth 1 unit.
 */
#include "app/Game.h"
#include "engine/ui/PointerTrigger.h"
#include "kit/cameras/HorizontalDraggableCamera.h"
#include "kit/cameras/ParallaxManager.h"
#include "kit/cameras/ZoomCamera.h"
#include "kit/input/BetterInputModule.h"
#include "kit/input/PointerInputController.h"
#include "support/TouchTest.h"

namespace com::Ostavel {

/// A tower whose camera can rest from -20 to 0, under a bar of UI along the top 300 of the screen.
class CameraTest : public TouchTest {
protected:
    CameraTest() {
        Mirefold::RegisterTypes();
        // The position limits bound the edges of the view, not its centre: with a half height of
        // 2.4 the camera rests between -22.4 + 2.4 = -20 and 2.4 - 2.4 = 0.
        scene = &Build(R"(
PointerInputController: {}
ParallaxManager: {}
children:
  Camera:
    Camera: {}
    VerticalDraggableCamera: {minPosition: -22.4, maxPosition: 2.4, cameraScreenSoftLimitLength: 0.5}
  Frog: {tag: Animal, Collider: {size: 1}}
  Hud:
    layer: UI
    Canvas: {}
    children:
      Bar: {anchor: fill-top, pivot: top, size: [0, 300], Image: {}, PointerTrigger: {}}
)");
        camera = scene->GetInChildren<VerticalDraggableCamera>();
        pointer = PointerInputController::Instance();
        camera->Init();
        RunFrames();
    }

    float Y() const { return camera->GetNode().Position().y; }

    static constexpr Vector2 centre{540, 960};
    Node* scene;
    VerticalDraggableCamera* camera;
    PointerInputController* pointer;
};

TEST_F(CameraTest, FollowsTheFingerThenGlidesAtItsTopSpeedAndStops) {
    Press({540, 400});
    MoveTo({540, 800});
    EXPECT_NEAR(Y(), -1, 1e-4);
    Lift();
    // The glide starts at 15 units a second and slows evenly to nothing in about 1.5 seconds, so
    // it covers 15 * 1.5 / 2 = 11.25 units.
    EXPECT_NEAR(Y(), -1 - 15 * FrameTime, 1e-4);
    RunSeconds(1.4);
    EXPECT_TRUE(camera->IsMovingCamera());
    RunSeconds(0.2);
    EXPECT_FALSE(camera->IsMovingCamera());
    EXPECT_NEAR(Y(), -1 - 11.25, 0.2);
}

TEST_F(CameraTest, StretchesPastTheTopUpToTheRigidLimitAndSpringsBack) {
    Press({540, 1500});
    MoveTo({540, 1460});
    MoveTo({540, 1060});
    // The first 40 pixels start at the limit and count in full, 0.1 units. The next 400 start
    // beyond it and give 0.3 instead of 1. Another 960 would add 0.72, but the soft limit length
    // of 0.5 caps the stretch.
    EXPECT_NEAR(Y(), 0.1 + 0.3, 1e-4);
    MoveTo({540, 100});
    EXPECT_FLOAT_EQ(Y(), 0.5);
    Lift();
    RunSeconds(0.5);
    EXPECT_EQ(Y(), 0);
}

TEST_F(CameraTest, ATouchFromTheUiNeverDragsAndOneThatReachesItLetsGo) {
    camera->MoveTo({0, -10});
    Drag({540, 1800}, {540, 400});
    EXPECT_EQ(Y(), -10);

    // 400 pixels take the camera from -10 to -11. The bar begins at 1920 - 300 = 1620, so the move
    // to 1800 enters it and its 200 pixels, half a unit, must not count.
    Press({540, 1200});
    MoveTo({540, 1600});
    RunFrames();
    MoveTo({540, 1800});
    Lift();
    Press({540, 200});
    RunFrames(2);
    EXPECT_NEAR(Y(), -11, 1e-3);
}

TEST_F(CameraTest, AnAutomaticMoveIgnoresTheLockAndEndsExactlyOnItsLimit) {
    int ends = 0;
    camera->OnAutoMoveEnd.Subscribe(scene, [&] { ++ends; });
    camera->SetMovementLocked(true);
    camera->LockMovementThisFrame();
    // The 50 asked for lies far past the upper limit, so the instant move and the timed one both
    // end at exactly 0, with one OnAutoMoveEnd apiece.
    for (const float duration : {0.0f, 0.37f}) {
        camera->MoveTo({0, -7.123f});
        camera->AutoMove(50, duration);
        Application::RunFrame();
        RunSeconds(0.5);
        EXPECT_EQ(Y(), 0);
        EXPECT_TRUE(camera->CheckVerticalSoftLimit());
    }
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(camera->MovementLocked());
}

TEST_F(CameraTest, ParallaxLayersFollowByTheirDepthAndMayVanish) {
    Node& layers = Build("children: {Near: {}, Far: {z: 50}, Walker: {z: 100}}");
    ParallaxManager::Instance()->AddChildren(layers, 0);
    layers.Find("Walker")->Destroy();
    RunFrames();
    camera->Move({0, -10});
    EXPECT_EQ(layers.Find("Near")->Position().y, 0);
    EXPECT_FLOAT_EQ(layers.Find("Far")->Position().y, -0.05f);
}

TEST_F(CameraTest, TiltSwaysTheLayersInStepsUpToItsLimit) {
    Node& rig = Build("{Camera: {depth: 1}, VerticalDraggableCamera: {accelerometerMultiplier: 2}}");
    Node& layer = Build("{}");
    rig.Get<VerticalDraggableCamera>()->Init();
    rig.Get<VerticalDraggableCamera>()->AddToParallax(layer, 0.5f);
    // The layer moves by tilt * 2 * 0.5. From rest, 0.05 is too small a change to act on; 0.15
    // moves it to 0.15; going on to 0.2 is again too small a change; -5 is cut off at -0.3.
    for (const auto& [tilt, x] : {std::pair{0.05f, 0.0f}, {0.15f, 0.15f}, {0.2f, 0.15f}, {-5.0f, -0.3f}}) {
        Input::SetAcceleration({tilt, 0});
        RunFrames();
        EXPECT_NEAR(layer.Position().x, x, 1e-5) << tilt;
    }
}

TEST_F(CameraTest, TranslatingLocksForOneFrameAndAnAutomaticZoomEndsWithinItsRange) {
    camera->Translate(false);
    EXPECT_NEAR(Y(), -10 * FrameTime, 1e-4);
    EXPECT_TRUE(camera->MovementLocked());
    RunFrames();
    EXPECT_FALSE(camera->MovementLocked());

    Node& map = Build("{Camera: {size: 4, depth: 1}, ZoomCamera: {}}");
    map.Get<ZoomCamera>()->AutoZoom(99);
    RunSeconds(0.15);
    // The 99 is cut to 10. After 0.15 seconds three quarters of the way is done: 4 + 6 * 0.75 =
    // 8.5.
    EXPECT_NEAR(map.Get<Camera>()->OrthographicSize(), 8.5, 0.01);
    RunSeconds(0.2);
    EXPECT_EQ(map.Get<Camera>()->OrthographicSize(), 10);
}

TEST_F(CameraTest, AFloorOutOfViewIsSwitchedOffWithItsGraphics) {
    Node& floor = Build(R"(
DisableOnOutOfCamera: {}
children: {Wall: {size: 1, SpriteRenderer: {}}, Sign: {Canvas: {mode: World}, Image: {}}})");
    RunFrames();
    for (const float y : {-10.0f, -1.0f}) {
        camera->MoveTo({0, y});
        EXPECT_EQ(floor.Find("Wall")->Components().back()->IsComponentEnabled(), y == -1);
        EXPECT_EQ(floor.Find("Sign")->Components().back()->IsComponentEnabled(), y == -1);
    }
}

TEST_F(CameraTest, TheWheelScrollsTheTowerButNotFromOverTheUi) {
    Input::TurnWheel(-1, {540, 1800});
    RunSeconds(1);
    EXPECT_EQ(Y(), 0);
    Input::TurnWheel(-1, centre);
    RunSeconds(1);
    EXPECT_NEAR(Y(), -0.8, 0.05);
}

TEST_F(CameraTest, AQuickTapClicksAndAStillHoldCountsAsDragging) {
    Press(centre);
    EXPECT_TRUE(pointer->IsTouchedDown(scene->Find("Frog")));
    Lift();
    EXPECT_TRUE(pointer->IsClicked("Animal"));
    RunFrames();
    EXPECT_TRUE(std::isinf(pointer->TouchPosition().x));

    Press(centre);
    RunSeconds(0.2);
    Lift();
    EXPECT_TRUE(pointer->IsDragging());
    EXPECT_TRUE(pointer->IsTouchedUp("Animal"));
    EXPECT_FALSE(pointer->IsClicked("Animal"));
}

TEST_F(CameraTest, AWorldObjectCanTakeATouchFromTheUi) {
    int presses = 0;
    bool takes = true;
    scene->GetInChildren<PointerTrigger>()->OnDown.Subscribe(scene, [&] { ++presses; });
    // Writing false through the reference keeps the UI from handling the touch, so its trigger
    // counts no press.
    BetterInputModule::OnProcess.Subscribe(scene, [&](bool& active) { active = !takes; });
    Tap({540, 1800});
    EXPECT_EQ(presses, 0);
    takes = false;
    Tap({540, 1800});
    EXPECT_EQ(presses, 1);
}

TEST_F(CameraTest, ASecondFingerEndsTheTouchAndPinchesASidewaysCamera) {
    camera->SetEnableDrag(false);
    Node& map = Build("{Camera: {size: 4, depth: 1}, ZoomCamera: {}, HorizontalDraggableCamera: {}}");
    Press({600, 960});
    MoveTo({360, 960});
    EXPECT_FLOAT_EQ(map.Position().x, 1);

    Input::FingerDown(1, {760, 960});
    RunFrames();
    EXPECT_TRUE(pointer->TouchedUp());
    // The frame in which the second finger lands ends the drag but reports no pinch yet. The
    // fingers then close from 400 to 200 pixels apart, which adds 200 * 0.01 = 2 to the size and
    // leaves the position alone.
    EXPECT_EQ(pointer->PinchValue(), 0);
    MoveTo({560, 960});
    EXPECT_FLOAT_EQ(map.Get<Camera>()->OrthographicSize(), 6);
    EXPECT_FLOAT_EQ(map.Position().x, 1);
}

}
