#include "../shell/ShellTest.h"
#include "engine/window/Offscreen.h"
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"
#include "game/screens/spin_wheel/SpinWheelScreen.h"
#include "game/screens/tap_events/EndTapEventScreen.h"
#include "game/screens/tap_events/FormatTenths.h"
#include "game/screens/tap_events/StartTapEventScreen.h"
#include "game/screens/tap_events/TapEventNoticePanel.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/notices/NoticePanel.h"
#include "kit/outlines/GlobalOutline.h"

namespace com::Ostavel::Mirefold {

using enum TapEventsController::EState;

namespace {

/// With no shop open nothing else moves the counters, so the events get a condition that is met already.
void MakeUnconditional(TapEventsModule& events) {
    Data unconditional = Data::Map();
    Data& met = unconditional.Set("initCondition", Data::Map()).Set("GeneratorLevelCondition", Data::Map());
    met.Set("generatorsModule", Data::Text("GeneratorsModule"));
    met.Set("generator", Data::Text("Bakery"));
    met.Set("levelNeededEquation", Data::Number(0));
    InfoOf<ModuleSettings>().Read(&events.Settings(), unconditional, {});
    events.Init([] {});
}

}

class TapEventScreensTest : public ShellTest {
protected:
    TapEventScreensTest() {
        MakeUnconditional(Get<TapEventsModule>());
        RunSeconds(2);
    }

    static TapEventsController& Events() { return Get<TapEventsModule>().Controller(); }
    void Open(int index) {
        Events().InitializeEvent(index);
        TapWhenReady("TapEvents/Canvas/TapArea");
        player.Until("\"Play!\"");
    }
};

TEST_F(TapEventScreensTest, TheCounterGetsWhatTheResultShowsWithOrWithoutTheVideo) {
    for (const auto& [index, multiplier] : {std::pair{0, 1}, {1, 2}}) {
        Open(index);
        const auto round = Events().CurrentEvent();
        const CurrencyView& counter = *CurrencyView::Of(*round->Model().Currency());
        const double before = counter.CurrencyValue();
        player.Tap("\"Play!\"");
        player.Until("\"Taps: 0\"");
        while (round->TapsReward() < 2 && Events().State() == Playing)
            player.Tap("540,1000");
        const double won = round->TapsReward();
        ASSERT_GT(won, 0);

        player.Until("EndTapEventScreen/Video", 20);
        if (multiplier > 1) {
            player.Tap("EndTapEventScreen/Video");
            The<EndTapEventView>().Hide();
            player.Until("EndTapEventScreen/Claim", 20);
        }
        player.Back();
        RunSeconds(4);
        EXPECT_EQ(counter.CurrencyValue(), before + won * multiplier);
        EXPECT_EQ(counter.Currency().Value(), counter.CurrencyValue());
        EXPECT_FALSE(The<VerticalDraggableCamera>().MovementLocked());
    }
}

TEST_F(TapEventScreensTest, AnOpenedEventOutlastsItsTimeEvenAfterATapOnTheBanner) {
    Open(0);
    // The banner lies under the start screen's overlay, so its press comes from the code.
    The<TapEventNoticePanel>().GoToTapEvent();
    RunSeconds(40);
    EXPECT_EQ(Events().State(), Active);
    EXPECT_TRUE(The<StartTapEventView>().IsVisible());

    The<TapEventsView>().SetCloseEnabled(false);
    player.Back();
    EXPECT_TRUE(The<StartTapEventView>().IsVisible());
    The<TapEventsView>().SetCloseEnabled(true);
    player.Back();
    RunSeconds(1);
    EXPECT_EQ(Events().State(), Delaying);
    player.Absent("Column/TapEvent");
    player.Absent("Container/BoxingBag");
}

TEST_F(TapEventScreensTest, TheEntranceWaitsForTheOpenScreenAndThenForTheCamera) {
    player.Back();
    player.Until("Panel/Close");
    The<VerticalDraggableCamera>().Move({0, -3});
    Events().InitializeEvent(0);
    RunSeconds(1);
    player.Back();
    RunSeconds(1);
    const Node& container = *The<TapEventsView>().GetNode().Find("Canvas/Container");
    EXPECT_EQ(container.ChildCount(), 0);

    player.Tap("Column/TapEvent");
    player.Until("\"Tap the bag to play!\"");
    EXPECT_EQ(container.ChildCount(), 1);
    EXPECT_FALSE(The<StartTapEventView>().HasScreen());
}

// Unlike the notices, the event's banner is not held back by the wheel: it comes, with its time, over the wheel's
// page, and a tap on it takes the player to the event.
TEST_F(TapEventScreensTest, TheBannerShowsWhileTheWheelIsOpen) {
    The<SpinWheelView>().Show();
    RunSeconds(1);
    ASSERT_FALSE(NoticePanel::EnableNotices());
    Events().InitializeEvent(0);
    RunSeconds(1);
    Node& banner = *The<TapEventNoticePanel>().GetNode().Find("TapEvent");
    EXPECT_TRUE(banner.IsActiveInHierarchy());
    EXPECT_TRUE(banner.Find("Face/Message/Timer")->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(banner.Find("Face/Message")->Scale().x, 1);

    player.Tap("Column/TapEvent");
    player.Until("\"Tap the bag to play!\"");
    EXPECT_FALSE(The<SpinWheelView>().HasScreen());
}

// A software renderer pays for each pass over the picture. The banner has a canvas of its own, to stay over every
// screen, and still costs the tower no draw call; a flying prize's gold line costs a pass over little more than it.
TEST_F(TapEventScreensTest, TheTowerStaysInADrawCallWithTheBannerAndAFlyingPrizeCostsAPassOnlyAroundIt) {
    Offscreen screen(540, 960);
    const Gpu& gpu = screen.GetGpu();
    const Node& banner = *The<TapEventNoticePanel>().GetNode().Find("TapEvent");
    ASSERT_FALSE(banner.IsActiveInHierarchy());
    screen.TakePicture();
    EXPECT_EQ(gpu.DrawCalls(), 1) << "without the banner";
    Events().InitializeEvent(0);
    RunSeconds(1);
    ASSERT_TRUE(banner.IsActiveInHierarchy());
    screen.TakePicture();
    EXPECT_EQ(gpu.DrawCalls(), 1) << "with the banner";
    EXPECT_EQ(gpu.PassPixels(), 0);

    Resources::Find<DynamicInteractiveElementModel>("FlyingGem")->InvokePrefab(The<DynamicInteractiveElementsView>());
    RunSeconds(3);
    ASSERT_FALSE(The<GlobalOutlineManager>().Bounds().IsEmpty());
    screen.TakePicture();
    EXPECT_GT(gpu.PassPixels(), 0);
    EXPECT_LT(gpu.PassPixels(), 540 * 960 / 10);
}

TEST(FormatTenths, RoundsBeforeItSplits) {
    EXPECT_EQ(FormatTenths("{0}.{1}", 9.96f), "10.0");
    EXPECT_EQ(FormatTenths("{0}.{1}", 12.34f), "12.3");
    EXPECT_EQ(FormatTenths("{0}.{1}", 0.04f), "0.0");
}

}

namespace com::Ostavel::Mirefold {

/// A whole game whose runs play a tap event.
class KilledTapEventTest : public GameTest {
protected:
    void Start() {
        BootWholeGame();
        ViewManager::HideAll();
        RunSeconds(1);
        MakeUnconditional(Get<TapEventsModule>());
        RunSeconds(2);
    }
    static TapEventsController& Events() { return Get<TapEventsModule>().Controller(); }
    static TapEventModel& Drum() { return *Get<TapEventsModule>().Settings().TapEvents().at(1); }

    Drive::Player player{clock};
};

// A round's play and what it won are one change. Before, the play was saved as the round ended and its pay only when
// the result closed, so that a kill in between kept the play and lost the pay.
TEST_F(KilledTapEventTest, AKillOnTheResultKeepsThePlayWithItsPay) {
    struct Played {
        double gems;
        int played;
    };
    const Played earlier = EarlierRun([&] {
        Start();
        Events().InitializeEvent(1);
        player.Until("TapEvents/Canvas/TapArea", 30);
        player.Tap("TapEvents/Canvas/TapArea");
        player.Until("\"Play!\"");
        const auto round = Events().CurrentEvent();
        const Played before{Drum().Currency()->Value(), Drum().Played()};
        player.Tap("\"Play!\"");
        player.Until("\"Taps: 0\"");
        while (round->TapsReward() < 1 && Events().State() == Playing)
            player.Tap("540,1000");
        player.Until("EndTapEventScreen/Video", 20);
        EXPECT_EQ(Drum().Played(), before.played + 1);
        Kill();
        return Played{before.gems + round->TapsReward(), before.played + 1};
    });
    Start();
    EXPECT_EQ(Drum().Played(), earlier.played);
    EXPECT_EQ(Drum().Currency()->Value(), earlier.gems);
}

}
