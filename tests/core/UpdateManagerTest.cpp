/*
 * Checks the order in which the update managers call their participants, what happens when the
 * list changes during a tick, and how the managers live and die with scenes and the application.
 * Tickers append their letter to one shared string, lower case for the update and upper case for
 * the late update, so that a tick can be compared as a word.
 */
#include "framework/core/update/UpdateManager.h"
#include "framework/core/update/PauseManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

std::string calls;

struct Ticker : IUpdatable, ILateUpdatable {
    explicit Ticker(char name) : name(name) {}

    void OnUpdate() override {
        calls += name;
        // The callback is taken out before it runs, so it acts once and may set another.
        if (const Callback act = std::exchange(onNextUpdate, nullptr))
            act();
    }
    void OnLateUpdate() override { calls += static_cast<char>(std::toupper(name)); }

    char name;
    Callback onNextUpdate;
};

class Updates : public GameTest {
protected:
    Updates() { StartPlatform(); }

    // Runs one frame and returns only what that frame called.
    std::string Tick() {
        calls.clear();
        RunFrames();
        return calls;
    }

    // Stands before the manager because members are initialised in this order and the instance
    // comes from the scene.
    Handle<Node> scene = &Scenes::LoadNow("scenes/UpdateManagers");
    UpdateManager& manager = *UpdateManager::Instance();
    Ticker a{'a'}, b{'b'}, c{'c'}, d{'d'};
};

TEST_F(Updates, RunInListOrderAndRefuseDuplicates) {
    LateUpdateManager::Instance()->Add(&a);
    // The list grows from b to bd, bcd and abcd. Adding c again is refused and leaves it in its
    // place.
    manager.Add(&b);
    manager.AddAfter(&d, &b);
    manager.AddBefore(&c, &d);
    manager.AddFirst(&a);
    manager.Add(&c);
    LateUpdateManager::Instance()->Add(nullptr);
    EXPECT_EQ(Tick(), "abcdA");
    EXPECT_EQ(CountLogged("[UpdateManager : Add] Duplicate component"), 1);
    EXPECT_EQ(CountLogged("[LateUpdateManager : Add] Component cannot be null"), 1);
}

TEST_F(Updates, SurviveChangesDuringATick) {
    auto e = std::make_unique<Ticker>('e');
    for (Ticker* ticker : {&a, &b, e.get(), &c})
        manager.Add(ticker);
    // The list is a, b, e, c when a removes itself and b and destroys e, whose end also takes it
    // off the list. The tick goes on to c and then to d, added during it; b, put back by d, waits
    // for the next tick.
    a.onNextUpdate = [&] {
        UpdateManager::Remove(&a);
        UpdateManager::Remove(&b);
        e.reset();
        manager.Add(&d);
    };
    d.onNextUpdate = [&] { manager.Add(&b); };
    EXPECT_EQ(Tick(), "acd");
    EXPECT_EQ(Tick(), "cdb");
}

TEST_F(Updates, TheFirstTickAfterAHaltCarriesAllOfIt) {
    manager.Add(&a);
    Tick();
    manager.SetComponentEnabled(false);
    EXPECT_EQ(Tick(), "");
    Away(100);
    manager.SetComponentEnabled(true);
    EXPECT_EQ(Tick(), "a");
    // Covers the time away, the frame that passed while halted and the current one.
    EXPECT_NEAR(manager.RealDeltaTime(), 100 + 2 * FrameTime, 1e-4);
}

TEST_F(Updates, AManagerGoesWithItsSceneAndFreesItsParticipants) {
    manager.Add(&a);
    // A second manager does not take the place of the first.
    Build("UpdateManager: {}");
    EXPECT_EQ(UpdateManager::Instance(), &manager);
    const Handle<PauseManager> global = PauseManager::Instance();

    Scenes::LoadReplacing("test/Empty");
    RunFrames();
    EXPECT_FALSE(UpdateManager::HasInstance());
    EXPECT_TRUE(global);
    // The manager held by the fixture is gone with its scene. Instance makes a new one in the
    // current scene, and it accepts a because the old one released it.
    UpdateManager::Instance()->Add(&a);
    EXPECT_EQ(UpdateManager::Instance()->GetNode().Path(), "Empty/UpdateManager");
    EXPECT_EQ(Tick(), "a");
}

TEST_F(Updates, QuittingIsAPauseAfterWhichNoSingletonIsMade) {
    PauseManager& pauses = *PauseManager::Instance();
    pauses.OnPause.Subscribe(nullptr, [] { calls += "pause "; });
    pauses.OnResume.Subscribe(nullptr, [] { calls += "resume "; });
    pauses.OnPauseChange.Subscribe(nullptr, [](bool paused) { calls += paused ? "+" : "-"; });
    // Being away is a pause and a resume; OnPauseChange comes before the more specific event each
    // time.
    Away(1);
    Application::Quit();
    EXPECT_EQ(calls, "+pause -resume +pause ");
    EXPECT_EQ(UpdateManager::Instance(), nullptr);
    EXPECT_FALSE(PauseManager::HasInstance());
}

}
}
