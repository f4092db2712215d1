/*
 * Builds small node trees and checks when component hooks run, what destruction reaches, how
 * rectangles and transforms follow their parents, and how scenes replace one another. A probe
 * component writes its hooks to one shared list, and tests run frames, take the list and compare
 * the order. Destruction and scene loading take effect during a frame, so their results are
 * checked only after RunFrames.
 */
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it returns it, so each check sees only the calls since the last one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Records its lifecycle hooks as node name and hook. Update and changes of children are not
// recorded, only passed to a callback that a test may set.
class Probe : public Behaviour {
public:
    Callback onUpdate;
    Callback onDestroy;
    Callback onChildrenChanged;

private:
    void Note(const char* hook) { calls.push_back(GetNode().Name() + '.' + hook); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    void OnChildrenChanged() override {
        if (onChildrenChanged)
            onChildrenChanged();
    }
    // Records first, so the call is listed even if the callback throws or moves nodes about.
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy)
            onDestroy();
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Types::Register<Probe>("Probe"); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// All nodes of a tree are created before the first is enabled, and start waits for a frame. B is
// disabled before its first frame, so its start comes only after it is enabled again, and C is not
// even created until it is activated.
TEST_F(SceneTest, HooksRunInOrderAndWaitForActivation) {
    Node& root = Build("children: {A: {Probe: {}}, B: {Probe: {}}, C: {active: false, Probe: {}}}");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.create", "B.create", "A.enable", "B.enable"));

    root.Find("B")->SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B.disable", "A.start"));

    root.Find("B")->SetActive(true);
    root.Find("C")->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("B.enable", "C.create", "C.enable", "B.start", "C.start"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndReachesInactiveNodes) {
    const Handle<Node> root = &Build("children: {A: {Probe: {}}, B: {Probe: {}}}");
    const Handle<Probe> a = root->Find("A")->Get<Probe>();
    const Handle<Probe> b = root->Find("B")->Get<Probe>();
    RunFrames();
    b->SetActive(false);
    // Drops the calls from setting up, B's disable among them, so that only destruction is
    // compared below.
    TakeCalls();

    // Asks for the same nodes to be destroyed in three overlapping ways. The handles stay valid
    // for the rest of the frame, and each destroy hook still runs once.
    a->onUpdate = [&] {
        root->Destroy();
        b->GetNode().Destroy();
        a->DestroyComponent();
        EXPECT_TRUE(a && b && root);
    };
    b->onDestroy = [&] { EXPECT_TRUE(root); };
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.disable", "A.destroy", "B.destroy"));
    EXPECT_FALSE(a || b || root);
    // Using a handle to something destroyed throws instead of reaching freed memory.
    EXPECT_THROW(a->GetNode(), std::logic_error);
}

TEST_F(SceneTest, ADestroyHookMayRescueAndDestroyOthers) {
    Node& root = Build("children: {A: {Probe: {}}, B: {Probe: {}}}");
    const Handle<Probe> rescued = root.Find("B")->Get<Probe>();
    const Handle<Node> other = &Node::Create("Other");
    // A's hook runs in the middle of destroying the tree. B, moved out in time, lives on enabled,
    // and Other goes within the same frame although it was not part of the tree.
    root.Find("A")->Get<Probe>()->onDestroy = [&] {
        rescued->GetNode().SetParent(nullptr);
        other->Destroy();
    };
    root.Destroy();
    RunFrames();
    EXPECT_TRUE(rescued && rescued->IsActiveAndEnabled());
    EXPECT_FALSE(other);
}

TEST_F(SceneTest, NodesMovedByADestroyHookAreNeverLeftHalfDestroyed) {
    Node& root = Build("children: {Leaving: {Probe: {}}}");
    Node& arriving = Build("children: {Arriving: {Probe: {}}}").Child(0);
    const Handle<Probe> leaving = root.Child(0).Get<Probe>();
    // Moving itself out does not save a node whose destroy hook is already running, and a node
    // that joins a dying parent is destroyed with it.
    leaving->onDestroy = [&] {
        leaving->GetNode().SetParent(nullptr);
        arriving.SetParent(&root);
    };
    root.Destroy();
    RunFrames();
    EXPECT_FALSE(leaving);
    EXPECT_THAT(TakeCalls(), testing::Contains("Arriving.destroy"));
}

TEST_F(SceneTest, AParentsThrowingHookDoesNotHaltDestruction) {
    Node& root = Build("{Probe: {}, children: {A: {}, B: {}}}");
    root.Get<Probe>()->onChildrenChanged = [] { throw std::runtime_error("expected by the test"); };
    root.DestroyChildren();
    RunFrames();
    EXPECT_EQ(root.ChildCount(), 0);
    // One error for each of the two children removed; both have to go although the hook throws
    // each time.
    EXPECT_EQ(Diagnostics::TakeUncaughtErrors(), 2);
}

TEST_F(SceneTest, AThrowingHookSparesTheOthers) {
    Node& root = Build("children: {A: {Probe: {}}, B: {Probe: {}}}");
    int updates = 0;
    root.Find("A")->Get<Probe>()->onUpdate = [] { throw std::runtime_error("on purpose"); };
    root.Find("B")->Get<Probe>()->onUpdate = [&] { ++updates; };
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Diagnostics::TakeUncaughtErrors(), 1);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& root = Build(R"(
        size: [400, 200]
        children:
          Bar: {anchor: fill-top, pivot: top, size: [0, 50], inset: [10, 0, 30, 0]}
          Dot: {anchor: bottom-right, at: [-5, 5]})");
    Node& bar = *root.Find("Bar");
    // The root spans -200 to 200 and -100 to 100. Insets of 10 on the left and 30 on the right
    // give -190 to 170, and the bar hangs 50 down from the top.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 50}, {170, 100}}));

    root.SetSize({800, 400});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-390, 150}, {370, 200}}));
    EXPECT_EQ(root.Find("Dot")->Position(), (Vector2{395, -195}));

    // A half turn mirrors x and leaves y alone, unlike a rotation in the plane, which would negate
    // both.
    root.SetTurn(180);
    ExpectNear(root.Find("Dot")->Position(), {-395, -195});
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
    Node& root = Build(R"(
        children:
          Turned: {at: [10, 0, 2], rotation: 90, scale: 2, children: {Mover: {at: [1, 0, 1]}}}
          Flat: {scale: [1, 0]})");
    Node& mover = *root.Find("Turned/Mover");
    mover.SetParent(&root, true);
    // Turned doubles the offset (1, 0) and rotates it to (0, 2), so the mover is at (10, 2). Depth
    // is added without scaling: 2 + 1 = 3.
    ExpectNear(mover.Position(), {10, 2});
    ExpectNear(mover.Scale(), {2, 2});
    EXPECT_FLOAT_EQ(mover.Rotation(), 90);
    EXPECT_FLOAT_EQ(mover.Z(), 3);

    // Flat has no height, so its y scale cannot be divided out; the result still has to be finite.
    mover.SetParent(root.Find("Flat"), true);
    EXPECT_TRUE(std::isfinite(mover.Scale().y) && std::isfinite(mover.LocalPosition().y));

    // Without the second argument the local values are kept and the world position may change.
    mover.SetParent(&root);
    ExpectNear(mover.LocalPosition(), {10, 2});
    mover.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &mover);
    EXPECT_THROW(root.SetParent(&mover), std::logic_error);
}

TEST_F(SceneTest, AReloadGoesThroughTheLoadingSceneAndSparesPersistentNodes) {
    Content::MountText("Scenes.templates.yaml", "{Play: {Probe: {}}, Loading: {Probe: {}}}");
    const Handle<Node> old = &Scenes::LoadNow("Play");
    const Handle<Node> kept = &Node::Create("Kept", &Scenes::Persistent());
    RunFrames();
    TakeCalls();

    const auto loading = Scenes::LoadReplacing("Loading");
    const auto play = Scenes::LoadAdditive("Play");
    // Loading is only requested so far; no hook may run before the next frame.
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    // The first frame removes the old scene, while the new Play has not arrived yet, so Loading
    // stands alone in between.
    EXPECT_FALSE(old || play->Scene());
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Play.disable", "Play.destroy", "Loading.create", "Loading.enable",
                                         "Loading.start", "Play.create", "Play.enable", "Play.start"));
    EXPECT_EQ(&Scenes::Active(), loading->Scene());

    Scenes::Unload(*loading->Scene());
    RunFrames();
    // Unloading the active scene hands that role to the one that remains.
    EXPECT_EQ(&Scenes::Active(), play->Scene());
    EXPECT_TRUE(kept);
}

}
}
