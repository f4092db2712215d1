/*
 * Checks elements that fly across the screen and pay when touched. Sky takes the place of the
 * screen that hosts them and adds up the rewards it is asked to show, which the cases compare with
 * the real balances. Launch sends out one element and Touch taps it with a simulated finger. The
 * last case instead lets the module launch elements by itself, at a pace set by a remote document.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/production/flying_elements/DynamicInteractiveElement.h"
#include "framework/production/flying_elements/DynamicInteractiveElementsModule.h"
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

struct Sky : Component, IDynamicInteractiveElementsHost {
    Node& ElementsParent() override { return GetNode(); }
    void SoftCurrencyExplossion(double amount, Vector2) override { coins += amount; }
    void HardCurrencyExplossion(double amount, Vector2) override { gems += amount; }
    // Completes at once, so whatever waits for the text to finish goes on without an animation.
    void PlayCurrencyText(CurrencyController&, double, Vector2, Callback onComplete) override { onComplete(); }

    double coins = 0;
    double gems = 0;
};

class FlyingElementsTest : public ProgressionTest {
protected:
    static DynamicInteractiveElementModel& Model(std::string_view key) {
        return Get<DynamicInteractiveElementModel>(key);
    }

    // The camera is needed to turn an element's place into a point on the screen, and the input
    // controller to take the touch there.
    void BootWithSky() {
        Boot();
        sky = &Build("{Camera: {}, PointerInputController: {}}").Add<Sky>();
    }
    // Takes the first child of the sky, so an earlier element must have gone before the next
    // launch. The handle turns false once its node is destroyed, which is how the cases see that
    // an element has left.
    Handle<Node> Launch(std::string_view key) {
        Model(key).InvokePrefab(*sky);
        RunSeconds(3);
        return &sky->GetNode().Child(0);
    }
    // The place is worked out at the moment of the touch, as the element is moving. A frame runs
    // between finger down and finger up so that the two are seen as separate events.
    void Touch(Node& flyer) {
        const Vector2 place = Camera::Main()->WorldToScreen(flyer.Position());
        Input::FingerDown(0, place);
        RunFrames();
        Input::FingerUp(0, place);
        RunFrames();
    }
    void SetRemoteDocument(const DynamicInteractiveElementsConfig& config) {
        Data values = Data::Map();
        values.Set("DynamicInteractiveElementsModuleSettings", Data::Text(ToJson(config)));
        SetRemoteConfig(Json::Write(values));
    }

    Handle<Sky> sky;
};

TEST_F(FlyingElementsTest, ATouchedElementPaysAndAnUntouchedOneLeaves) {
    BootWithSky();
    const auto caught = Run<ICondition>("DynamicInteractiveElementTakeRewardCondition: {touchesNeededEquation: 2}");
    caught->Start();
    const double coins = Coins().Value();

    const Handle<Node> missed = Launch("FlyingPurse");
    RunUntil([&] { return !missed; });
    EXPECT_EQ(caught->Progress(), 0);

    const Handle<Node> flyer = Launch("FlyingPurse");
    Touch(*flyer);
    // The second tap on the same element must neither pay nor count again: the balance grows by
    // what the sky showed, and progress stands at 1 of 2.
    Touch(*flyer);
    RunUntil([&] { return !flyer; }, 1);
    EXPECT_GT(sky->coins, 0);
    EXPECT_THAT(Coins().Value(), IsAbout(coins + sky->coins));
    EXPECT_EQ(caught->Progress(), 1);
}

TEST_F(FlyingElementsTest, OneTouchedAtTheEndOfItsFlightWaitsForTheVideoAndPays) {
    BootWithSky();
    DynamicInteractiveElementModelConfig always(Model("FlyingGem"));
    // A chance above 1 makes the video offer certain.
    always.adMultiplierChance = 2;
    Model("FlyingGem").Setup(always);
    std::function<void(float)> answer;
    // Keeps the callback instead of calling it, so the video goes on until the case answers.
    DynamicInteractiveElement::OnCanShowAdReward.Subscribe(nullptr, [&](auto&, auto callback) { answer = callback; });
    const double gems = Gems().Value();

    const Handle<Node> flyer = Launch("FlyingGem");
    Touch(*flyer);
    // Ends the flight while the answer is still open, which must not destroy the element along
    // with its reward.
    Tweens::Complete(flyer);
    RunSeconds(5);
    // The single prize is in the balance already, though the sky has not shown it. The answer of 3
    // adds the other two parts and shows all three, so the balance ends at three prizes and not
    // four.
    const double prize = Gems().Value() - gems;
    EXPECT_GT(prize, 0);
    EXPECT_EQ(sky->gems, 0);

    answer(3);
    RunFrames();
    EXPECT_EQ(sky->gems, 3 * prize);
    EXPECT_EQ(Gems().Value(), gems + 3 * prize);
    EXPECT_FALSE(flyer);
}

TEST_F(FlyingElementsTest, TheRemoteDocumentSetsThePaceButNoUnpayableReward) {
    DynamicInteractiveElementsConfig config(
        Get<DynamicInteractiveElementsSettings>("DynamicInteractiveElementsSettings"));
    // Equal limits leave no chance in the waiting time.
    config.waitingMinTime = config.waitingMaxTime = 9.5f;
    config.elementsConfig.resize(2);
    config.elementsConfig[0].chances = 0;
    config.elementsConfig[0].rewardConfig = RewardConfig(
        Read<std::shared_ptr<IReward>>(
            Yaml::Parse("TemporaryBoostReward: {temporaryBoostModule: TemporaryBoostModule, duration: 1}", "test"))
            .get());
    // The first entry carries a kind of reward that elements cannot pay, this one a currency that
    // does not exist. Both are logged and the authored rewards stay, while chances and times from
    // the same document are still used.
    config.elementsConfig[1].rewardConfig.data = R"({"economyModule": "EconomyModule", "currency": "Buttons"})";
    const auto authored = std::pair(Model("FlyingPurse").Reward(), Model("FlyingGem").Reward());
    SetRemoteDocument(config);
    Ungate("DynamicInteractiveElementsSettings");
    Boot();
    EXPECT_EQ(std::pair(Model("FlyingPurse").Reward(), Model("FlyingGem").Reward()), authored);
    EXPECT_EQ(CountLogged("can only carry"), 2);
    // The document lists two elements, and one that it leaves out gets no chance to fly.
    EXPECT_EQ(Model("FlyingHourglass").Chances(), 0);

    std::vector<std::string> flown;
    Get<DynamicInteractiveElementsModule>().Controller().OnInvoke.Subscribe(
        nullptr, [&](DynamicInteractiveElementModel& model) { flown.push_back(model.Key()); });
    RunUntil([&] { return !flown.empty(); }, 11);
    const auto faster = Run<IAction>("ImproveDynamicInteractiveElementsRateAction: {dynamicInteractiveElementsModule: "
                                     "DynamicInteractiveElementsModule, improveFactorEquation: 0.25}");
    faster->Execute({});
    faster->Execute({});
    // Two improvements of 0.25 add up and halve the wait to 4.75 s, so four more launches fit into
    // 21 s, at 4.75, 9.5, 14.25 and 19 s. One after the other they would leave 5.34 s, which gives
    // only three. With the launch before, that makes five, all gems, as the purse has no chance.
    RunSeconds(21);
    EXPECT_EQ(flown, std::vector<std::string>(5, "FlyingGem"));
}

}
}
