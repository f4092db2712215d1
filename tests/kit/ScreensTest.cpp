/*
 * Shows and hides screens through their views and checks the stack kept by ViewManager, then turns
 * to notice banners and the warning. Show creates the screen from a template if there is none,
 * hands its arguments to Setup and stacks the screen at once, while the transition runs over the
 * following frames. Hiding unstacks it at once and destroys it after the transition. The tests can
 * therefore read the stack immediately, but must let time pass before they look at handles or the
 * camera lock.
 */
#include "app/Game.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/notices/NoticePanel.h"
#include "kit/screens/ScreenSounds.h"
#include "kit/screens/ViewOf.h"
#include "kit/screens/Warning.h"
#include "support/TouchTest.h"

namespace com::Ostavel {

using testing::ElementsAre;
using testing::IsEmpty;

class NoteView;

// Records what happens to it: the last number given to Show, the claims and the order of the
// transition hooks. Describe publishes Claim by name so that the press entry of a template can
// reach it.
class NoteScreen : public ScreenOf<NoteView> {
public:
    static void Describe(Type<NoteScreen>& type) {
        type.Extends<ScreenBehaviour>().Action("Claim", &NoteScreen::Claim);
    }

    void Setup(int value) { number = value; }
    void Claim() {
        ++claims;
        Hide();
    }

    int number = 0;
    int claims = 0;
    std::vector<std::string> steps;

private:
    void OnPanelArrive() override { steps.push_back("arrive"); }
    void OnShowEnd() override { steps.push_back("shown"); }
};

class NoteView : public ViewOf<NoteScreen> {
public:
    // The view is created from YAML, without arguments, so its options travel through the static
    // nextOptions, which must be set before Build.
    NoteView() : ViewOf(nextOptions) {}

    static inline ViewOptions nextOptions;
    int hideEnds = 0;

private:
    void HideEnd() override {
        ++hideEnds;
        ViewOf::HideEnd();
    }
};

// Makes Follow and Request callable from the tests and counts Refresh, which runs once for a
// request that gets shown.
class TestBanner : public NoticePanel {
public:
    using NoticePanel::Follow;
    using NoticePanel::Request;

    int shows = 0;

private:
    void Refresh() override { ++shows; }
};

class ScreensTest : public TouchTest {
protected:
    ScreensTest() {
        Mirefold::RegisterTypes();
        Content::Mount(Content::DataFolder() / "content");
        Types::Register<NoteScreen, NoteView, TestBanner>();
        // A view uses the template named by its prefix plus NoteScreen, so the prefixes Plain and
        // Sliding pick the second and third.
        Content::MountText("Notes.templates.yaml", R"(
NoteScreen: {use: screens/UnfoldingPopup, NoteScreen: {}}
PlainNoteScreen: {NoteScreen: {}}
SlidingNoteScreen:
  use: screens/SlidingPopup
  NoteScreen: {}
  SlideTransition: {buttons: [Claim]}
  children: {Claim: {use: widgets/GreenButton, at: [0, -600], press: NoteScreen.Claim}}
)");
        scene = &Build("children: {Camera: {Camera: {}, VerticalDraggableCamera: {}}, Screens: {Canvas: {}}}");
        camera = scene->GetInChildren<VerticalDraggableCamera>();
    }

    NoteView& MakeView(ViewOptions options = {}, std::string_view prefix = "") {
        NoteView::nextOptions = options;
        const std::string yaml = fmt::format("{{anchor: fill, NoteView: {{screenPathPrefix: '{}'}}}}", prefix);
        return *Build(yaml, scene->Find("Screens")).Get<NoteView>();
    }

    Node* scene;
    VerticalDraggableCamera* camera;
};

TEST_F(ScreensTest, AShowingIsStackedOnceAndItsScreenIsGoneAfterwards) {
    NoteView& view = MakeView({.identifier = EScreen::Shop});
    std::vector<std::string> events;
    view.OnShow.Subscribe(&view, [&] { events.push_back("show"); });
    view.OnHide.Subscribe(&view, [&] { events.push_back("hide"); });

    const Handle<NoteScreen> screen = &view.Show(1);
    EXPECT_EQ(&view.Show(2), screen);
    EXPECT_EQ(screen->number, 2);
    EXPECT_EQ(ViewManager::CurrentScreens().size(), 1);
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Shop);
    RunSeconds(0.4);
    EXPECT_THAT(screen->steps, ElementsAre("arrive"));
    RunSeconds(0.2);
    EXPECT_THAT(screen->steps, ElementsAre("arrive", "shown"));

    EXPECT_TRUE(ViewManager::Back());
    EXPECT_FALSE(ViewManager::Back());
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Gameplay);
    // The stack is already empty, yet the camera stays locked until the hide has run its course
    // and the screen is destroyed.
    EXPECT_TRUE(camera->MovementLocked());
    RunSeconds(0.4);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(camera->MovementLocked());

    EXPECT_EQ(view.Show().number, 0);
    EXPECT_THAT(events, ElementsAre("show", "hide", "show"));
}

TEST_F(ScreensTest, ShowingDuringTheHideOrFromItsEndGivesOneFreshScreen) {
    // Four combinations: OnHide before or after the screen is destroyed, and a new Show in the
    // middle of the hide or from the handler itself. Each must end with the first screen gone, one
    // hide counted and one screen on the stack.
    for (const bool onHideComesLast : {false, true}) {
        for (const bool fromHandler : {false, true}) {
            SCOPED_TRACE(fmt::format("last: {}, from the handler: {}", onHideComesLast, fromHandler));
            NoteView& view = MakeView({.onHideComesLast = onHideComesLast});
            int hides = 0;
            view.OnHide.Subscribe(&view, [&] {
                EXPECT_EQ(view.HasScreen(), !onHideComesLast);
                // HideAll at the end of the pass raises OnHide again, and the count keeps that
                // second hide from showing yet another screen.
                if (++hides == 1 && fromHandler)
                    view.Show(7);
            });
            const Handle<NoteScreen> first = &view.Show();
            first->Hide();
            RunSeconds(0.1);
            if (!fromHandler)
                view.Show(7);
            RunSeconds(1);

            EXPECT_FALSE(first);
            EXPECT_EQ(hides, 1);
            EXPECT_EQ(view.hideEnds, 1);
            EXPECT_EQ(view.Screen().number, 7);
            EXPECT_THAT(ViewManager::CurrentScreens(), ElementsAre(&view.Screen()));
            EXPECT_TRUE(camera->MovementLocked());
            // Empties the stack for the next pass. The hide has to finish here because the handler
            // refers to hides, which lives no longer than this pass.
            ViewManager::HideAll();
            RunSeconds(1);
        }
    }
}

TEST_F(ScreensTest, AScreenThatIsNeverShownOrClosedAtOnceLeavesNoTrace) {
    NoteView& view = MakeView({}, "Plain");
    EXPECT_FALSE(view.Screen().IsActiveSelf());
    // This hides the screen from inside Show. The template has no transition, so the screen is
    // gone by the time Show returns.
    view.OnShow.Subscribe(&view, &NoteView::Hide);
    view.Show();
    EXPECT_FALSE(view.HasScreen());
    EXPECT_THAT(ViewManager::CurrentScreens(), IsEmpty());
    EXPECT_FALSE(camera->MovementLocked());
}

TEST_F(ScreensTest, ButtonsTakeTapsOnlyBetweenPoppingUpAndTheHide) {
    const Vector2 button{540, 360};
    NoteScreen& screen = MakeView({}, "Sliding").Show();
    screen.GetNode().Find("Overlay")->Components().back()->SetComponentEnabled(false);
    Tap(button);
    EXPECT_EQ(screen.claims, 0);
    RunSeconds(0.6);
    Tap(button);
    // The tap before this one claims and starts the hide, during which the button no longer
    // reacts, so this one adds no claim.
    Tap(button);
    EXPECT_EQ(screen.claims, 1);
}

TEST_F(ScreensTest, HidingInBulkStopsAtTheScreenAskedFor) {
    // The views are created in the reverse of the order in which they are shown, so the sibling
    // check proves that Show brings a view to the front.
    NoteView &newest = MakeView(), &middle = MakeView(), &oldest = MakeView({.identifier = EScreen::Cards});
    for (NoteView* view : {&oldest, &middle, &newest})
        view->Show();
    EXPECT_GT(newest.GetNode().SiblingIndex(), oldest.GetNode().SiblingIndex());

    EXPECT_TRUE(ViewManager::HideUntil(oldest.Screen()));
    EXPECT_THAT(ViewManager::CurrentScreens(), ElementsAre(&oldest.Screen()));
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Cards);
    // The newest screen has left the stack, so nothing stops the hiding: the stack empties and the
    // result is false.
    EXPECT_FALSE(ViewManager::HideUntil(newest.Screen()));
    EXPECT_THAT(ViewManager::CurrentScreens(), IsEmpty());
}

TEST_F(ScreensTest, InATutorialTheBackKeyOnlyWarns) {
    int warnings = 0;
    ScreenSounds::OnRefusal.Subscribe(scene, [&] { ++warnings; });
    ViewManager::IsTutorialActive = [] { return true; };
    // With nothing open Back returns false and gives no warning. With a screen open it returns
    // true although it merely warns and leaves the screen up, which makes one warning in total.
    EXPECT_FALSE(ViewManager::Back());
    NoteScreen& screen = MakeView().Show();
    EXPECT_TRUE(ViewManager::Back());
    EXPECT_TRUE(screen.IsVisible());
    EXPECT_EQ(warnings, 1);
}

TEST_F(ScreensTest, AWaitingPopupLetsOpenAndAnnouncedScreensAndTutorialsGoFirst) {
    NoteView &open = MakeView(), &announced = MakeView(), &waiting = MakeView();
    bool tutorial = true;
    ViewManager::IsTutorialActive = [&] { return tutorial; };
    open.Show();
    ViewManager::Announce(announced.Screen());
    ViewManager::WhenStackIsEmpty(&waiting, {.delay = 0.5, .afterAnnounced = true, .afterTutorial = true},
                                  [&] { waiting.Show(); });

    const std::vector<Callback> steps{[&] { open.Hide(); }, [&] { announced.Show(); }, [&] { announced.Hide(); },
                                      [&] { tutorial = false; }};
    // Waiting 2 seconds, far beyond the delay of 0.5, shows that the present obstacle really holds
    // the popup back. The 0.4 after the step show that the delay starts anew once it is gone;
    // after the last step another 0.2 make 0.6, and the popup opens.
    for (const Callback& step : steps) {
        RunSeconds(2);
        step();
        RunSeconds(0.4);
        EXPECT_FALSE(waiting.HasScreen());
    }
    RunSeconds(0.2);
    EXPECT_TRUE(waiting.IsVisible());
}

TEST_F(ScreensTest, ABannerWaitsForTheWheelToCloseAndThenGoesByItselfOrOnATap) {
    Node& column = Build(R"(
NoticeBackground: {backgroundPanel: Strip}
TestBanner: {noticePanel: Banner, noticeMessagePanel: Banner}
children: {Strip: {active: false}, Banner: {active: false}})");
    TestBanner& banner = *column.Get<TestBanner>();
    std::vector<bool> notices;
    banner.OnNotice.Subscribe(&banner, [&](bool tapped) { notices.push_back(tapped); });
    MakeView({.identifier = EScreen::SpinWheel}).Show();
    banner.Request();
    RunSeconds(1);
    EXPECT_FALSE(banner.IsVisible());

    ViewManager::HideAll();
    RunSeconds(2);
    EXPECT_EQ(column.Find("Banner")->Size().y, 107);
    EXPECT_TRUE(column.Find("Strip")->IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(column.Find("Banner")->IsActiveSelf());
    EXPECT_FALSE(column.Find("Strip")->IsActiveSelf());

    NoteView &covering = MakeView(), &target = MakeView();
    covering.Show();
    banner.Request();
    // Follow counts as a tap: it leaves the target as the sole screen on the stack and reports
    // true once, with no false to follow when the banner's time is up.
    banner.Follow([&] { target.Show(); });
    EXPECT_THAT(ViewManager::CurrentScreens(), ElementsAre(&target.Screen()));
    RunSeconds(3);
    EXPECT_THAT(notices, ElementsAre(false, true));
}

TEST_F(ScreensTest, EveryRequestHeldBackShowsWhenNoticesComeBackOn) {
    Node& column = Build(R"(
children:
  A: {TestBanner: {noticePanel: Column/A, noticeMessagePanel: Column/A}}
  B: {TestBanner: {noticePanel: Column/B, noticeMessagePanel: Column/B}}
  Side: {TestBanner: {noticePanel: Tab/Side, noticeMessagePanel: Tab/Side}}
  Column: {children: {A: {active: false}, B: {active: false}}}
  Tab: {children: {Side: {active: false}}})");
    const auto banner = [&](std::string_view name) -> TestBanner& { return *column.Find(name)->Get<TestBanner>(); };
    MakeView({.identifier = EScreen::SpinWheel}).Show();
    for (const char* name : {"A", "B", "A", "Side", "A"})
        banner(name).Request();
    RunSeconds(1);
    for (const char* name : {"A", "B", "Side"})
        EXPECT_EQ(banner(name).shows, 0) << name;

    // The requests held back are delivered at once, and the three for A are counted separately.
    // Those A made after B do not lift it again, so B ends up in front.
    ViewManager::HideAll();
    EXPECT_EQ(banner("A").shows, 3);
    EXPECT_EQ(banner("B").shows, 1);
    EXPECT_EQ(banner("Side").shows, 1);
    RunSeconds(1);
    for (const char* name : {"A", "B", "Side"})
        EXPECT_TRUE(banner(name).IsVisible()) << name;
    // The newest is at the top of its column.
    EXPECT_EQ(column.Find("Column")->Children().front().get(), column.Find("Column/B"));

    // With notices on, a request shows at once whatever else is up.
    RunSeconds(2);
    banner("B").Request();
    banner("A").Request();
    EXPECT_TRUE(banner("A").IsVisible());
    EXPECT_TRUE(banner("B").IsVisible());
}

TEST_F(ScreensTest, ABannerUpWhenNoticesGoOffMakesWayAndComesBackWithTheOthers) {
    Node& column = Build(R"(
children:
  A: {TestBanner: {noticePanel: Column/A, noticeMessagePanel: Column/A}}
  B: {TestBanner: {noticePanel: Column/B, noticeMessagePanel: Column/B}}
  Column: {children: {A: {active: false}, B: {active: false}}})");
    const auto banner = [&](std::string_view name) -> TestBanner& { return *column.Find(name)->Get<TestBanner>(); };
    const auto shown = [&](std::string_view name) { return column.Find("Column")->Find(name)->IsActiveSelf(); };
    std::vector<bool> notices;
    banner("A").OnNotice.Subscribe(&banner("A"), [&](bool tapped) { notices.push_back(tapped); });
    ViewManager::HideAll();
    MakeView({.identifier = EScreen::Shop}).Show();
    // An ordinary screen such as Shop leaves notices on; it is SpinWheel that turns them off
    // below.
    ASSERT_TRUE(NoticePanel::EnableNotices());
    banner("A").Request();
    RunSeconds(1);
    ASSERT_TRUE(shown("A"));

    MakeView({.identifier = EScreen::SpinWheel}).Show();
    banner("B").Request();
    // A gives way as soon as notices go off, and this is not reported as the end of the notice:
    // the list stays empty until A has come back and run its time.
    EXPECT_FALSE(banner("A").IsVisible());
    RunSeconds(3);
    EXPECT_FALSE(shown("A"));
    EXPECT_FALSE(shown("B"));
    EXPECT_THAT(notices, IsEmpty());

    ViewManager::HideAll();
    RunSeconds(1);
    EXPECT_TRUE(shown("A"));
    EXPECT_TRUE(shown("B"));
    EXPECT_EQ(column.Find("Column")->Children().front().get(), column.Find("Column/B"));
    RunSeconds(2);
    EXPECT_THAT(notices, ElementsAre(false));
}

TEST_F(ScreensTest, ASecondWarningNeitherRisesFurtherNorStaysLonger) {
    Node& node = Build("use: screens/Warning");
    // The second Show comes after 0.5 seconds, while the warning is still up. The height stays at
    // 180 instead of growing to 360, and the warning is gone 1.5 seconds after the first Show.
    for (int i = 0; i < 2; ++i) {
        node.Get<Warning>()->Show();
        RunSeconds(0.5);
        EXPECT_EQ(node.AnchoredPosition().y, 180);
    }
    RunSeconds(0.5);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_EQ(node.AnchoredPosition().y, 0);
}

}
