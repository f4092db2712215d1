/*
 * Boots a small game with two tutorial lessons and a remote configuration, then checks conditions,
 * rewards and object pools against a clock that the tests move. A condition is read from YAML text
 * and its controller watched; Start gives its first answer, and the events gathered since the last
 * TakeEvents show what changed after that. Rewards leave their trace in one shared string, so a
 * single comparison covers which were given, in what order and with what multiplier. The pool
 * tests stand apart from the rules and need only the engine.
 */
#include "support/Rules.h"
#include "framework/core/modules/TutorialModule.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/rules/conditions/DateRangeCondition.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/core/rules/rewards/RandomReward.h"
#include "framework/core/rules/rewards/SelectiveReward.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr double Hour = 3600;

// Filled by Token controllers and by one listener, with a space after each entry, so that the
// order of events can be read from it.
std::string given;

/// Notes its name each time it is given.
struct Token : IReward {
    // Lets the YAML of a test fill the name, as in "Token: {name: a}".
    static void Describe(Type<Token>& type) { type.Field("name", &Token::name); }

    struct Controller : RewardControllerOf<Token> {
        using RewardControllerOf::RewardControllerOf;
        // A multiplier of 2 on the token "a" adds "a2 ".
        void Give(float multiplier) override { given += fmt::format("{}{} ", Reward().name, multiplier); }
    };
    // Makes a new controller at each call, so two equal pointers further up can only come from a
    // cache there.
    std::shared_ptr<IRewardController> GetController() const override { return std::make_shared<Controller>(*this); }

    std::string name;
};

// Adds no behaviour, so a lesson ends only when a test calls Complete.
class Lesson : public TutorialModule {};

/// The clock starts on a Friday at 09:00 UTC.
class Rules : public GameTest {
protected:
    // The types are registered before BootWith reads YAML that names them, and the remote values
    // are set before the boot that fetches them. Only First is in the list of modules; Second
    // exists but stays uninitialised until a test calls Init. The value of "Broken" is a string
    // that is not a complete JSON document.
    Rules() {
        Types::Register<Lesson>();
        RuleTypes::Register<Token>("TokenConfig");
        StartPlatform();
        SetRemoteConfig(R"({"Moved": {"Enabled": true, "From": "2027-01-01", "To": "2027-02-01T00:00:00Z"},
                            "Off": {"Enabled": false, "From": "2027-01-01", "To": "2027-02-01"}, "Broken": "{"})");
        BootWith(R"(
First: {Lesson: {}}
Second: {Lesson: {}}
TestSceneModules: {ModulesManager: {modules: [First]}})");
    }

    // The short run of frames after the jump gives timers and listeners the chance to act on the
    // new time.
    void Pass(double seconds) {
        Away(seconds);
        RunSeconds(0.3);
    }

    // Builds a range of hours on the day the clock starts, so Range(8, 12) is open at 09:00 and
    // Range(10, 12) is an hour ahead. Doubled braces come out of fmt as single ones, and YAML
    // accepts the comma that is left when there is nothing more.
    static std::string Range(int fromHour, int toHour, const std::string& more = "") {
        return fmt::format(
            R"({{DateRangeCondition: {{beginDate: "2027-01-15T{:02}:00", endDate: "2027-01-15T{:02}:00", {}}}}})",
            fromHour, toHour, more);
    }
    static std::string Finished(const std::string& lesson) {
        return "{TutorialCompletedCondition: {completed: true, tutorialModule: " + lesson + "}}";
    }
};

// In the events, "PC" marks a condition that comes to hold and a lone "P" one that ceases to. A
// range that is already open at Start reports this by the return value alone.
TEST_F(Rules, ADateRangeOpensAndCloses) {
    Watched ahead(Range(10, 12)), open(Range(8, 12)), over(Range(6, 7)), missed(Range(13, 14));
    EXPECT_FALSE(ahead->Start());
    EXPECT_TRUE(open->Start());
    EXPECT_FALSE(over->Start());
    EXPECT_FALSE(missed->Start());

    Pass(Hour);
    EXPECT_EQ(ahead.TakeEvents(), "PC");
    EXPECT_EQ(open.TakeEvents(), "");
    // Jumps from 10:00 to 16:00, beyond the end of both open ranges and over the whole of 13 to
    // 14. The range that opened and closed within the jump announces neither.
    Pass(6 * Hour);
    EXPECT_EQ(ahead.TakeEvents(), "P");
    EXPECT_EQ(open.TakeEvents(), "P");
    EXPECT_EQ(over.TakeEvents() + missed.TakeEvents(), "");
    EXPECT_FALSE(ahead->Check() || open->Check() || missed->Check());
    // A date range has no controller for numeric arguments, unlike the scene condition further
    // down, which accepts them.
    EXPECT_THROW(Authored<ICondition>(Range(1, 2))->GetController(1, 0), NotImplementedError);
}

// The range written in the YAML was over by 02:00, so Start can succeed only with the dates of the
// remote document. A disabled or absent document gives false without a message, and a malformed
// one is logged once.
TEST_F(Rules, ARemoteDocumentMovesADateRange) {
    for (const std::string key : {"Moved", "Off", "Broken", "Absent"}) {
        const auto range = Range(1, 2, "useRemoteConfig: true, remoteConfig: RemoteConfig, remoteConfigKey: " + key);
        EXPECT_EQ(Authored<ICondition>(range)->GetController()->Start(), key == "Moved") << key;
        EXPECT_EQ(CountLogged(key + " load failed. Using default config"), key == "Broken") << key;
    }
}

TEST_F(Rules, AListenerMayDisposeAndDropTheController) {
    const auto range = Authored<DateRangeCondition>(Range(10, 12));
    Watched watched(range->GetController());
    // The exchange empties the holder first, and the controller it returns is let go at the end of
    // the statement, while OnProgress is still being raised. The "C" that would follow must then
    // not come, and the timer for the end date must have stopped.
    watched->OnProgress.Subscribe(nullptr, [&] { std::exchange(watched.controller, nullptr)->Dispose(); });
    watched->Start();
    Pass(Hour);
    EXPECT_EQ(watched.TakeEvents(), "P");
    EXPECT_FALSE(range->EndDate()->IsRunning());
}

// Unlike an open date range, a matching day announces itself at Start with "PC" as well as
// returning true.
TEST_F(Rules, ADayOfTheWeekFollowsMidnight) {
    Watched friday("DayOfWeekCondition: {dayOfWeek: Friday, useUtc: true}");
    EXPECT_TRUE(friday->Start());
    EXPECT_EQ(friday.TakeEvents(), "PC");
    // From 09:00, 15 hours lead to Saturday at midnight; six more days lead to the next Friday.
    Pass(15 * Hour);
    EXPECT_EQ(friday.TakeEvents(), "P");
    Pass(6 * 24 * Hour);
    EXPECT_EQ(friday.TakeEvents(), "PC");
}

TEST_F(Rules, ModulesAndScenesAreConditions) {
    Watched ready("ModuleInitializedCondition: {module: First}"), later("ModuleInitializedCondition: {module: Second}");
    Watched unfinished("TutorialCompletedCondition: {tutorialModule: First, completed: false}");
    EXPECT_TRUE(ready->Start());
    EXPECT_FALSE(later->Start());
    // With completed: false, Start returns false although Check already holds, so one cannot stand
    // in for the other.
    EXPECT_FALSE(unfinished->Start());
    EXPECT_TRUE(unfinished->Check());

    // Boot left Second out, so it is initialised here by hand, with a callback that does nothing.
    Get<Lesson>("Second").Init([] {});
    Get<Lesson>("First").Complete();
    EXPECT_EQ(later.TakeEvents(), "PC");
    EXPECT_EQ(unfinished.TakeEvents(), "P");

    EXPECT_TRUE(Authored<ICondition>("CurrentSceneCondition: {scene: TestScene}")->GetController(5, 0)->Start());
    EXPECT_FALSE(Authored<ICondition>("CurrentSceneCondition: {scene: GameScene}")->GetController()->Start());
    // The scene condition can be authored but not stored: the same text that Authored reads is
    // refused by Stored.
    EXPECT_THROW(Stored<ICondition>("CurrentSceneCondition: {scene: GameScene}"), NotImplementedError);

    // Overwriting the data after construction makes Get build a condition on a module that is not
    // there. It never holds, and Start and Check together log one message.
    ConditionConfig holder(Authored<ICondition>("TutorialCompletedCondition: {tutorialModule: First}"));
    holder.data = R"({"tutorialModule": "Gone"})";
    const auto orphan = holder.Get()->GetController();
    EXPECT_FALSE(orphan->Start() || orphan->Check());
    EXPECT_EQ(CountLogged("does not exist"), 1);
}

// Two of the four entries must hold, and the empty one is passed over. At 09:00 only the range
// counts, for a progress of 1; First makes it 2, and the range closing at 10:00 takes it back to
// 1.
TEST_F(Rules, MultipleConditionsCountGainsAndLosses) {
    Watched two(fmt::format("MultipleConditions: {{conditionsRequired: 2, conditions: [{}, ~, {}, {}]}}", Range(8, 10),
                            Finished("First"), Finished("Second")));
    EXPECT_FALSE(two->Start());
    EXPECT_EQ(two->Progress(), 1);
    Get<Lesson>("First").Complete();
    EXPECT_EQ(two.TakeEvents(), "PC");
    Pass(Hour);
    EXPECT_EQ(two.TakeEvents(), "P");
    EXPECT_FALSE(two->Check());

    // After Stop a change below is not announced, but the next Start counts afresh and finds First
    // and Second complete.
    two->Stop();
    Get<Lesson>("Second").Complete();
    EXPECT_EQ(two.TakeEvents(), "");
    EXPECT_TRUE(two->Start());
}

TEST(WeightedPick, LaysItsSlicesFromTheTopDown) {
    using Entries = std::vector<std::pair<char, float>>;
    // With a total of 10, 'a' takes draws from 9 up, 'b' from 6 up to 9 and 'c' from 0 up to 6.
    // The weightless 'z' is not picked even by a draw of 0.
    const Entries entries{{'a', 1}, {'b', 3}, {'c', 6}, {'z', 0}};
    for (const auto& [draw, picked] : {std::pair{10.f, 'a'}, {9, 'a'}, {8.99f, 'b'}, {6, 'b'}, {5.99f, 'c'}, {0, 'c'}})
        EXPECT_EQ(RandomHelper::EntryAt(entries, 10, draw)->first, picked) << draw;
    // The total exceeds the sum of the weights, as rounding may cause, so a draw of 0 falls below
    // all slices. It goes to the last entry that has weight.
    EXPECT_EQ(RandomHelper::EntryAt(entries, 10.001f, 0)->first, 'c');

    // Without any weight the first entry is taken; without entries there is nothing to point to.
    const Entries weightless{{'a', 0}, {'b', 0}}, none;
    EXPECT_EQ(RandomHelper::PickWithChances(weightless)->first, 'a');
    EXPECT_EQ(RandomHelper::PickWithChances(none), nullptr);
}

TEST_F(Rules, RewardsCombine) {
    // The empty entry and the random reward without choices give nothing. In the last one the
    // chances are 0 and 5, so its draw is certain and the test needs no seed.
    const auto bundle = Stored<MultipleRewards>(R"(
MultipleRewards:
  rewards:
    - Token: {name: a}
    - ~
    - RandomReward: {}
    - RandomReward:
        rewardsChances:
          - {rewardConfig: {Token: {name: never}}, chances: 0}
          - {rewardConfig: {Token: {name: b}}, chances: 5, cacheController: true})");
    EXPECT_EQ(bundle->Get<Token>()->name, "a");
    EXPECT_EQ(bundle->Get<SelectiveReward>(), nullptr);

    MultipleRewardsController controller(*bundle);
    const auto untaken = controller.RewardControllers();
    controller.Take(2);
    EXPECT_EQ(given, "a2 b2 ");
    // Taking the bundle replaces its controllers, so a list fetched earlier no longer matches.
    EXPECT_NE(controller.RewardControllers(), untaken);
    const auto* picked = dynamic_cast<RandomRewardController&>(*controller.RewardControllers().back()).PickedReward();
    EXPECT_EQ(picked->Index(), 1);
    // Holds because of cacheController: Token itself would make a second controller.
    EXPECT_EQ(picked->RewardController(), picked->RewardController());
}

TEST_F(Rules, ASelectiveRewardChangesWithItsCondition) {
    // The condition decides between the two rewards, first at creation and again when the lesson
    // is completed.
    const auto reward = Stored<SelectiveReward>(
        "SelectiveReward: {completedReward: {Token: {name: after}}, uncompletedReward: {Token: {name: before}}, "
        "selectCondition: " +
        Finished("First") + "}");
    SelectiveRewardController controller(*reward);
    controller.OnRewardChange.Subscribe(nullptr, [] { given += "changed "; });
    controller.Take();
    Get<Lesson>("First").Complete();
    controller.Take();
    // A controller made after the completion starts with the completed reward, without any change
    // to announce.
    reward->GetController()->Take(3);
    EXPECT_EQ(given, "before1 changed after1 after3 ");
    EXPECT_THROW(Authored<IReward>("SelectiveReward: {}"), DataError);
}

class Ember : public Behaviour {};
class EmberPool : public WorldObjectPool<Ember> {};

TEST_F(EngineTest, APoolLendsGrowsAndClears) {
    Types::Register<Ember, EmberPool>();
    const auto build = [&](int growth) -> EmberPool& {
        return *Build(fmt::format("{{at: [10, 0], EmberPool: {{objectTemplate: {{Ember: {{}}}}, objectPoolSize: 2, "
                                  "resizeObjectPoolOnDemand: {}}}}}",
                                  growth))
                    .Get<EmberPool>();
    };
    EmberPool& fixed = build(0);
    // With false the position is relative to the parent at x = 10, which gives 11; with true it is
    // a position in the world, so x stays 1.
    const Handle<Ember> first = fixed.PickFromPoolAndSetInWorld(fixed, {1, 2}, 90, false);
    const Handle<Ember> second = fixed.PickFromPoolAndSetInWorld(fixed, {1, 2}, true);
    EXPECT_EQ(first->GetNode().Position().x, 11);
    EXPECT_EQ(second->GetNode().Position().x, 1);
    EXPECT_EQ(fixed.PickFromPoolAndSetInWorld(fixed), nullptr);

    fixed.ReturnToPool(second);
    // The second return must have no effect, or the two picks below would lend the same object
    // twice.
    fixed.ReturnToPool(second);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(fixed.PickFromPool(), second.Get());
    EXPECT_EQ(fixed.PickFromPool(), nullptr);

    fixed.ReturnToPool(second);
    // Clear destroys what lies in the pool and leaves alone what is lent. The next pick fills the
    // pool again, and an object lent before Clear is destroyed on its return instead of being
    // taken back.
    fixed.Clear();
    RunFrames();
    EXPECT_TRUE(first && !second);
    EXPECT_NE(fixed.PickFromPool(), nullptr);
    fixed.ReturnToPool(first);
    RunFrames();
    EXPECT_FALSE(first);

    EmberPool& growing = build(2);
    std::set<Ember*> picked;
    // Starting from 2 and growing by 2, the pool reaches 4 at the third pick and 6 at the fifth.
    // The set would shrink if an object were lent twice.
    for (int pick = 0; pick < 5; ++pick)
        picked.insert(growing.PickFromPool());
    EXPECT_EQ(picked.size(), 5u);
    EXPECT_FALSE(picked.contains(nullptr));
}

// Is loaded as an asset and has no node of its own, so its objects live in whichever scene is
// active when they are made.
class EmberStore : public ScriptableObjectPool<Ember> {};

TEST_F(EngineTest, AnAssetsPoolLendsInTheActiveSceneAndRefillsInTheNext) {
    Types::Register<Ember, EmberStore>();
    Content::MountText("test/Embers.assets.yaml",
                       "Embers: {EmberStore: {objectTemplate: {Ember: {}}, objectPoolSize: 1}}");
    Content::MountText("test/Hearth.yaml", "{}");
    Content::MountText("test/Grate.yaml", "{}");
    EmberStore& pool = Resources::Get<EmberStore>("Embers");

    Node& hearth = Scenes::LoadNow("test/Hearth");
    Scenes::SetActive(hearth);
    const Handle<Ember> lent = pool.PickFromPool();
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(&lent->GetNode().Root(), &hearth);
    EXPECT_EQ(pool.PickFromPool(), nullptr);
    pool.ReturnToPool(lent);

    Node& grate = Scenes::LoadNow("test/Grate");
    Scenes::SetActive(grate);
    // The returned object still belongs to Hearth and goes with it, although the pool outlives the
    // scene. The next pick has to notice this and make a new one in Grate.
    Scenes::Unload(hearth);
    RunFrames();
    EXPECT_FALSE(lent);
    const Ember* refilled = pool.PickFromPool();
    ASSERT_NE(refilled, nullptr);
    EXPECT_EQ(&refilled->GetNode().Root(), &grate);
}

}
}
