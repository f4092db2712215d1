/*
 * Keeps the stack of open screens and the identifier of the player's place, both static and so
 * shared by the whole process. Screens are added and removed from outside, and closing goes
 * through their own Hide or Back, not through the list. Popups that open by themselves wait in a
 * routine that looks at the stack again after each obstacle.
 */
#include "kit/screens/ViewManager.h"

#include "kit/notices/NoticePanel.h"
#include "kit/screens/ScreenSounds.h"
#include "kit/screens/UntilHidden.h"

namespace com::Ostavel {
namespace {

// Takes both arguments by value, so they live in the routine for as long as it waits.
Routine OpenAfter(Routine wait, Callback open) {
    co_await wait;
    open();
}

}

void ViewManager::ChangeScreen(EScreen screen) {
    if (screen == _currentScreen)
        return;
    // Raised before the assignment, so listeners can still read the old place from CurrentScreen.
    // The notice switch comes after it, because CanShowNotices reads the new one.
    OnScreenBeforeChange.Raise(screen);
    _currentScreen = screen;
    NoticePanel::SetEnableNotices(CanShowNotices());
}

bool ViewManager::CanShowNotices(EScreen screen) {
    return screen != EScreen::SpinWheel && screen != EScreen::TapEvent_BoxingBag &&
           screen != EScreen::TapEvent_MagicalDrum;
}

// Drops the handles of destroyed screens first, so callers that go on to use the front or back
// entry get a live one.
const ViewManager::Screens& ViewManager::CurrentScreens() {
    std::erase(_currentScreens, nullptr);
    return _currentScreens;
}

bool ViewManager::Contains(const ScreenBehaviour& screen) {
    return std::ranges::count(_currentScreens, &screen, &Handle<ScreenBehaviour>::Get) > 0;
}

void ViewManager::Add(ScreenBehaviour& screen, std::optional<EScreen> identifier) {
    _currentScreens.emplace_back(&screen);
    if (IsAnnounced(&screen))
        _announced = nullptr;
    if (identifier)
        ChangeScreen(*identifier);
}

// The screen may lie anywhere in the stack. One that is not stacked changes nothing there, but an
// empty stack still resets the place.
void ViewManager::Remove(const ScreenBehaviour& screen) {
    const auto entry = std::ranges::find(_currentScreens, &screen, &Handle<ScreenBehaviour>::Get);
    if (entry != _currentScreens.end())
        _currentScreens.erase(entry);
    if (CurrentScreens().empty())
        ChangeScreen(EScreen::Gameplay);
}

bool ViewManager::Back() {
    if (CurrentScreens().empty())
        return false;
    if (IsTutorialActive())
        ScreenSounds::OnRefusal.Raise();
    else
        _currentScreens.back()->Back();
    // A refused key press counts as handled too.
    return true;
}

// The identifier is set last, since a hide that empties the stack through Remove would set it to
// Gameplay.
void ViewManager::HideUntil(const ScreenBehaviour& screen, EScreen identifier) {
    HideAbove(&screen);
    ChangeScreen(identifier);
}

void ViewManager::HideAll() {
    HideAbove(nullptr);
    ChangeScreen(EScreen::Gameplay);
}

/// Walks a copy, since one Hide may take several screens off the stack, or none.
bool ViewManager::HideAbove(const ScreenBehaviour* screen) {
    // With A, B and C stacked and A asked for, C hides, then B, and the walk stops at A.
    for (Screens stack = CurrentScreens(); !stack.empty(); stack.pop_back()) {
        if (stack.back() == screen)
            return true;
        stack.back()->Hide();
    }
    return false;
}

RoutineHandle ViewManager::WhenStackIsEmpty(const Tracked* owner, StackWait wait, Callback open) {
    return Routines::Run(owner, OpenAfter(UntilStackIsEmpty(std::move(wait)), std::move(open)));
}

// Leaves the loop only after a round that found the stack empty and nothing holding. With a delay
// of 1 and one screen open, it waits a second, then for the screen to hide, then another second
// before it looks again.
Routine ViewManager::UntilStackIsEmpty(StackWait wait) {
    const auto isHeld = [&] {
        return (wait.afterAnnounced && _announced) || (wait.afterTutorial && IsTutorialActive()) ||
               (wait.alsoWhile && wait.alsoWhile());
    };
    while (true) {
        if (wait.delay > 0)
            co_await Seconds(wait.delay);
        if (!CurrentScreens().empty())
            co_await UntilHidden(_currentScreens.front());
        else if (isHeld())
            co_await Until([&] { return !isHeld(); });
        else
            break;
    }
}

}
