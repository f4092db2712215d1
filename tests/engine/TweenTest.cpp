/*
 * Drives tweens with a controlled clock and compares positions, scales and the order of callbacks.
 * Slide starts a linear move on the fixture's node, Note makes callbacks that append a letter to
 * notes, and the RunSeconds and RunFrames calls let time pass between the checks. Reading notes as
 * a word shows which callbacks ran, how often and in what order. The cases also kill, extend and
 * start tweens from inside callbacks, where the tween system is in the middle of its own work.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace com::Ostavel {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear easing keeps the expected values simple: half the time is half the way.
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Node& node = Node::Create("Mover");
    std::string notes;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> points[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0877f},    {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutFlash, 0.5f, 0.75f}};
    for (const auto& [ease, t, expected] : points)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << NameOf(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyEvenWhenInactive) {
    // The second OnComplete replaces the first, so x never appears, and completion is heard before
    // the kill.
    const Tween tween = Slide(0.3f, 1).SetDelay(0.5f).OnComplete(&node, Note('x')).OnKill(&node, Note('k'));
    tween.OnComplete(&node, Note('c'));
    node.SetActive(false);
    RunSeconds(0.25);
    node.SetLocalPosition({10.3f, 0});
    RunSeconds(0.75);
    // The start is read when the delay ends, after the node was moved to 10.3. Half a second later
    // it is halfway to 0.3, at 5.3.
    EXPECT_NEAR(X(), 5.3f, 1e-3);
    RunSeconds(0.5);
    // Compared exactly, because start plus difference can miss the target by a rounding error.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(notes, "ck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsCatchUpWithinOneFrame) {
    for (const auto& [type, expected] :
         {std::pair(LoopType::Restart, 2.5f), {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 32.5f}}) {
        node.SetLocalPosition({});
        notes.clear();
        Slide(10, 1).SetLoops(Tween::Endless, type).OnStepComplete(&node, Note('s'));
        // One frame covers three whole loops and a quarter of the fourth. Restart is then at 2.5,
        // Yoyo on its way back at 7.5, and Incremental at 30 + 2.5. Each finished loop must still
        // report its own step.
        clock.Advance(3.25);
        Application::RunFrame();
        EXPECT_NEAR(X(), expected, 1e-3) << NameOf(type);
        EXPECT_EQ(notes, "sss");
        // The loop is endless and would fight with the next type over the same node.
        Tweens::Kill(&node);
    }
}

TEST_F(TweenTest, ASequenceRestoresItsStartValuesOnEachLoop) {
    // One loop lasts 2 seconds, with the joined part running beside the first slide. At 1.5 s the
    // second slide is halfway from 10 to 30. At 2.25 s the second loop has put x back to 0 and the
    // scale to 1 before moving on to 2.5.
    Tweens::Sequence(&node)
        .AppendCallback(Note('a'))
        .Append(Slide(10, 1))
        .Join(Tweens::Sequence(&node).AppendInterval(0.5f).Append(Tweens::Scale(node, 3, 0)))
        .Append(Slide(30, 1).OnComplete(&node, Note('b')))
        .SetLoops(2)
        .OnComplete(&node, Note('c'));
    RunSeconds(1.5);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_EQ(node.Scale().x, 3);
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 2.5f, 1e-3);
    EXPECT_EQ(node.Scale().x, 1);
    RunSeconds(2);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, ASequenceMayGrowOrDieFromItsOwnCallbacks) {
    const Sequence sequence = Tweens::Sequence(&node);
    // The parts appended by the running callback are played, and the kill among them stops the
    // rest: x stays at 20, the slide to 0 never runs and no completion is heard. The lambdas hold
    // sequence by reference, so it must outlive the run.
    sequence.Append(Slide(10, 1))
        .AppendCallback(
            [&] { sequence.Append(Slide(20, 1)).AppendCallback([&] { sequence.Kill(); }).Append(Slide(0, 0)); })
        .OnComplete(&node, Note('c'));
    RunSeconds(3);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ASequenceTakesItsPartsWithIt) {
    const Sequence outer = Tweens::Sequence(&node);
    const Tween slide = Slide(10, 1).OnKill(&node, Note('k'));
    // The inner callback kills the sequence that contains it. The callback after it must not run,
    // while the slide that never had its turn still gets its OnKill.
    outer.Append(Tweens::Sequence(nullptr).AppendCallback([&] { outer.Kill(); }).AppendCallback(Note('!')));
    outer.Append(slide);
    RunFrames(2);
    EXPECT_EQ(notes, "k");
}

TEST_F(TweenTest, WhatADyingTweenHeldMayStartOthers) {
    const auto startMany = [this](void*) {
        for (int i = 0; i < 100; ++i)
            Slide(1, 0).OnComplete(&node, Note('.'));
    };
    // A shared_ptr made from nullptr and a deleter still calls the deleter on its last release. So
    // destroying this callback starts a hundred tweens while the system is dropping the finished
    // one.
    Slide(1, 0).OnComplete(&node, [held = std::shared_ptr<void>(nullptr, startMany)] {});
    Slide(1, 1);
    RunFrames(2);
    EXPECT_EQ(notes.size(), 100);
}

TEST_F(TweenTest, KillingSkipsTheCompletionAndCompletingDoesNot) {
    Slide(10, 1).OnComplete(&node, Note('a')).Kill();
    Slide(20, 1).OnComplete(&node, Note('b'));
    Tweens::Complete(&node);
    EXPECT_EQ(X(), 20);

    Node& doomed = Node::Create("Doomed");
    Tweens::Scale(doomed, 2, 1).OnComplete(&node, Note('t'));
    // The node given to a callback owns only the callback: with doomed gone the slide goes on to
    // 30 but o is not heard. A tween whose target is destroyed, like the scale above, ends without
    // completing.
    Slide(30, 1).OnComplete(&doomed, Note('o'));
    doomed.Destroy();
    RunSeconds(2);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, TheGlobalPauseHoldsOnlyWhatExisted) {
    Slide(10, 1);
    Tweens::PauseAll();
    Tweens::Scale(node, 2, 1);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.Scale().x, 2);
    Tweens::ResumeAll();
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, RotationsJumpsAndPunchesTakeTheirOwnWays) {
    node.SetRotation(350);
    // The short way from 350 to 20 is 30 degrees forward, so halfway reads 5 and not 185.
    Tweens::Rotate(node, 20, 1).SetEase(Ease::Linear);
    Tweens::LocalJump(node, {10, 0}, 4, 1, 1);
    Tweens::PunchScale(node, {1, 0}, 1, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(node.Rotation(), 5, 1e-2);
    EXPECT_NEAR(node.LocalPosition().y, 4, 1e-3);
    EXPECT_NEAR(node.Scale().x, 2, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalPosition(), (Vector2{10, 0}));
    EXPECT_EQ(node.Scale().x, 1);

    node.SetRotation(740);
    // The start of 740 counts as 20 while the target keeps its full turns: halfway to 1100 is 560.
    Tweens::RotateBeyond360(node, 1100, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(node.Rotation(), 560, 0.1);
}

TEST_F(TweenTest, ATweenInTheStorageOfAnEndedOneStartsAsNewAndTheOldHandleStaysDead) {
    const Tween old = Slide(10, 1)
                          .SetDelay(0.5f)
                          .SetLoops(Tween::Endless, LoopType::Yoyo)
                          .SetEase(Ease::OutBounce)
                          .OnStart(&node, Note('s'))
                          .OnComplete(&node, Note('c'))
                          .OnKill(&node, Note('k'));
    old.Pause();
    old.Kill();
    RunFrames(1);
    // Each round's tween is dropped at its end, and its storage is free for the next round's.
    for (int round = 0; round < 3; ++round) {
        node.SetLocalPosition({});
        notes.clear();
        Tween fresh = Slide(10, 1).OnComplete(&node, Note('n'));
        // None of these calls through the old handle may reach the new tween. A pause, a kill or
        // three loops would show in the position, the notes or IsActive.
        old.Resume();
        old.Kill();
        old.SetLoops(3);
        RunSeconds(0.5);
        EXPECT_NEAR(X(), 5, 1e-3) << round;
        RunSeconds(0.5);
        EXPECT_EQ(X(), 10) << round;
        EXPECT_EQ(notes, "n") << round;
        EXPECT_FALSE(fresh.IsActive());
        EXPECT_FALSE(old.IsActive());
    }
}

TEST_F(TweenTest, CallbacksOfEverySizeAreCalledAndReleasedOnce) {
    const auto held = std::make_shared<int>(0);
    std::array<char, 200> large{};
    large[199] = 'L';
    Slide(10, 1).OnComplete(&node, [this, held] { notes += 's'; });
    Slide(10, 1).OnComplete(&node, [this, held, large] { notes += large[199]; });
    Slide(10, 1).OnComplete(&node, Callback([this, held] { notes += 'f'; }));
    // One count for the local and one for each callback, so no stray copy is left from storing
    // them, whatever their size.
    EXPECT_EQ(held.use_count(), 4);
    RunSeconds(1.5);
    EXPECT_EQ(notes, "sLf");
    EXPECT_EQ(held.use_count(), 1);
}

}
}
