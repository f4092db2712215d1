/*
 * Plays small YAML rigs, animators and motions on a simulated clock and compares the poses with
 * values worked out from the text. RigTest builds the chest for each of its tests, holds
 * references to its nodes and logs completions as text, so poses and the order of events can be
 * checked together. Clip values are relative to the rest pose: positions and rotations add to it,
 * scales multiply it. The AnimationTest cases build nodes of their own, and the last one expects
 * bad text to be refused.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

using testing::ElementsAre;

constexpr auto chest = R"(
Rig:
  start: Drop
  clips:
    Drop: {length: 1, ease: Linear, Box: {y: [100, 0], scale: {0.5: 1, 1: [2, InQuad]}}}
    Idle: {length: 0.5, loop: true, ease: Linear, Box/Lid: {rotation: [0, 20, 0]}}
    Open: {length: 0.5, then: Idle, Box/Lid: {active: {0: true, 0.25: false}}, Box: {alpha: 0.25}}
children:
  Box: {at: [5, 10], scale: [-1, 1], SpriteRenderer: {}, children: {Lid: {rotation: 3}}}
)";

class RigTest : public EngineTest {
protected:
    RigTest() {
        rig.OnComplete.Subscribe(nullptr, [this](const Rig::Completion& completion) {
            completed.push_back(std::string(completion.clip) + (completion.looping ? " lap" : ""));
        });
    }

    // The members below are found through root, so it has to stay declared first.
    Node& root = Build(chest);
    Rig& rig = *root.Get<Rig>();
    Node& box = *root.Find("Box");
    Node& lid = *root.Find("Box/Lid");
    std::vector<std::string> completed;
};

TEST_F(RigTest, TheStartingClipPosesAtOnceAndMovesFromTheRestPose) {
    EXPECT_EQ(box.LocalPosition(), (Vector2{5, 110}));
    RunSeconds(0.75);
    // Three quarters of the way from 100 to 0 leaves 25 above the rest height 10. The scale is
    // halfway from key 0.5 to key 1, where InQuad gives a quarter: 1.25 times the rest scale -1.
    EXPECT_NEAR(box.LocalPosition().y, 35, 0.01);
    EXPECT_NEAR(box.Scale().x, -1.25, 0.01);
    RunSeconds(2);
    EXPECT_EQ(box.LocalPosition(), (Vector2{5, 10}));
    EXPECT_EQ(box.Scale(), (Vector2{-2, 2}));
    EXPECT_THAT(completed, ElementsAre("Drop"));
}

TEST_F(RigTest, AReplacedClipNeverCompletesAndItsValuesReturnToRest) {
    RunSeconds(0.9);
    rig.Play("Idle");
    EXPECT_EQ(box.Scale(), (Vector2{-1, 1}));
    // Two laps of 0.5 seconds and half of a third, which is the middle key: 20 on top of the rest
    // rotation 3.
    RunSeconds(1.25);
    EXPECT_NEAR(lid.Rotation(), 23, 0.01);
    EXPECT_THAT(completed, ElementsAre("Idle lap", "Idle lap"));
}

TEST_F(RigTest, AClipHandsOverToTheNextUnlessAHandlerChoosesAnother) {
    rig.Play("Open");
    RunSeconds(0.4);
    EXPECT_FALSE(lid.IsActiveSelf());
    EXPECT_EQ(box.Get<SpriteRenderer>()->Alpha(), 0.25f);
    RunSeconds(0.2);
    EXPECT_EQ(rig.CurrentClip(), "Idle");
    EXPECT_TRUE(lid.IsActiveSelf());
    EXPECT_EQ(box.Get<SpriteRenderer>()->Alpha(), 1);

    rig.Play("Open");
    // Open would lead on to Idle, but a clip played from the handler wins over the one named by
    // then.
    rig.OnComplete.SubscribeOnce(&rig, [&] { rig.Play("Drop"); });
    RunSeconds(0.6);
    EXPECT_EQ(rig.CurrentClip(), "Drop");
}

TEST_F(RigTest, OutOfSightALoopKeepsTimeWithoutPosing) {
    rig.Play("Idle");
    root.SetPosition({0, -30});
    RunSeconds(0.7);
    EXPECT_EQ(lid.Rotation(), 3);
    root.SetPosition({0, 0});
    // 0.7 and 0.05 seconds make a lap and a half, so the middle key shows only if time ran on
    // unseen.
    RunSeconds(0.05);
    EXPECT_NEAR(lid.Rotation(), 23, 0.01);
}

TEST_F(RigTest, GoesOnWhenOneOfItsNodesIsDestroyed) {
    rig.Play("Open");
    lid.Destroy();
    RunSeconds(1.1);
    EXPECT_THAT(completed, ElementsAre("Open", "Idle lap"));
}

using AnimationTest = EngineTest;

TEST_F(AnimationTest, BlendingLeadsFromOnePoseToTheNext) {
    Node& node = Build("Rig: {start: Left, blend: 0.5, clips: {Left: {.: {x: -1}}, Right: {.: {x: 1}}}}");
    EXPECT_EQ(node.LocalPosition().x, -1);
    node.Get<Rig>()->Play("Right");
    // Half of the blend time, so x is midway between -1 and 1.
    RunSeconds(0.25);
    EXPECT_NEAR(node.LocalPosition().x, 0, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalPosition().x, 1);
}

TEST_F(AnimationTest, FlagsAndTriggersChooseAnAnimatorsClip) {
    Node& node = Build(R"(
Animator:
  flags: {Unlocked: {off: Shut, on: Gone}}
  clips:
    Shut: {}
    Unlock: {length: 0.5, then: Gone, .: {scale: [1, 0]}}
    Gone: {.: {scale: 0}}
)");
    Animator& lock = *node.Get<Animator>();
    lock.SetFlag("Unlocked", false);
    lock.SetTrigger("Unlock");
    RunSeconds(1);
    EXPECT_EQ(lock.CurrentClip(), "Gone");
    EXPECT_EQ(node.Scale().x, 0);
    // The flag is already false, yet setting it again must leave Gone for Shut, whose empty pose
    // gives back the rest scale.
    lock.SetFlag("Unlocked", false);
    EXPECT_EQ(node.Scale().x, 1);
    lock.SetFlag("Unlocked", true);
    EXPECT_EQ(node.Scale().x, 0);
}

TEST_F(AnimationTest, AMotionFollowsItsNodeWhenSomethingElseMovesIt) {
    Node& node = Build("{SpriteRenderer: {color: [1, 1, 1, 0.5]}, Motion: {bob: [0.1, 2, 0], twinkle: [0.4, 2, 0.5]}}");
    RunSeconds(0.5);
    EXPECT_NEAR(node.LocalPosition().y, 0.1, 1e-4);
    EXPECT_NEAR(node.Get<SpriteRenderer>()->Alpha(), 0.3, 1e-4);
    // The bob stands at +0.1 here. The new height counts as the rest height, so the lowest point a
    // second later is 1 - 0.1 = 0.9, not 0.8.
    node.SetLocalPosition({0, 1});
    RunSeconds(1);
    EXPECT_NEAR(node.LocalPosition().y, 0.9, 1e-4);
    EXPECT_NEAR(node.Get<SpriteRenderer>()->Alpha(), 0.5, 1e-4);
}

TEST_F(AnimationTest, MistakesAreContentErrors) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Rig: {start: Nod, clips: {Wave: {}}}", "no clip \"Nod\""},
        {"Rig: {clips: {Wave: {then: Nod}}}", "no clip \"Nod\""},
        {"Rig: {clips: {Wave: {loop: true}}}", "needs a length"},
        {"Rig: {clips: {Wave: {Arm: {x: 1}}}}", "no node \"Arm\""},
        {"Rig: {clips: {Wave: {.: {wobble: 1}}}}", "wobble"},
        {"Rig: {clips: {Wave: {length: 1, .: {x: {0: 0, 2: 1}}}}}", "times of keys"},
        {"Rig: {clips: {Wave: {.: {alpha: 1}}}}", "nothing to fade"},
        {"Motion: {bob: [1, 0]}", "period above 0"},
        {"Motion: {swing: [4, 1], spin: [360, 1]}", "two motions"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Build(mistake.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
}

}
}
