/*
 * Boots the whole game and checks its screens: views, apart from the tap event one, must produce
 * their template without throwing, and during a tutorial the back key must bring up the exit
 * question and leave it open.
 */
#include "engine/input/Input.h"
#include "game/screens/exit/ConfirmExitScreen.h"
#include "game/screens/tap_events/PlayTapEventScreen.h"
#include "game/state/player/GameStateManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {

using ViewsTest = GameTest;

/// A view finds its template by name only when it is first opened, which checking the content cannot see.
TEST_F(ViewsTest, EveryViewInTheGameHasItsTemplate) {
    BootWholeGame();
    const auto views = Scenes::Active().GetAllInChildren<ScreenView>();
    ASSERT_FALSE(views.empty());
    for (const ScreenView* view : views) {
        if (dynamic_cast<const PlayTapEventView*>(view))
            continue;
        EXPECT_NO_THROW(view->ScreenTemplate()) << view->GetNode().Path();
    }
}

TEST_F(ViewsTest, InATutorialTheBackKeyOpensTheExitQuestionButOnlyItsButtonsCloseIt) {
    BootWholeGame();
    ViewManager::HideAll();
    GameStateManager::SetIsTutorialActive(true);
    ConfirmExitView& exit = *Scenes::Find<ConfirmExitView>();
    // The second press arrives while the question is already showing, so a back key that toggled
    // it would fail here.
    for (int press = 0; press < 2; ++press) {
        Input::PressBack();
        RunFrames(2);
        EXPECT_TRUE(exit.IsVisible());
    }
    exit.Screen().Confirm();
    EXPECT_TRUE(Application::IsQuitRequested());
}

}
