#pragma once

#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {

/// What else keeps a popup that opens by itself waiting, besides the screens on the stack.
struct StackWait {
    /// Waited before the first look, and again after each thing that was in the way.
    double delay = 0;
    /// Also let an announced screen come and go first.
    bool afterAnnounced = false;
    bool afterTutorial = false;
    /// Also wait while this is true. It is asked once a frame.
    std::function<bool()> alsoWhile;
};

/// The stack of open screens, and which of the game's places the player is in. The state belongs to the process;
/// the component only empties the stack when its scene is left.
class ViewManager : public Behaviour {
public:
    enum class EScreen {
        Gameplay,
        GeneratorInfo,
        GlobalInfo,
        Shop,
        Cards,
        GeneralImprovements,
        Prestige,
        TemporaryBoost,
        SpinWheel,
        DailyMissions,
        Objectives,
        Expansions,
        TapEvent_BoxingBag,
        TapEvent_MagicalDrum,
        WatchVideoRewarded,
        Settings,
        Settings_Cloud,
        Settings_Language,
        Settings_Notifications,
        Settings_Credits,
        Settings_Statistics,
        RateUs,
        EventMissions,
        AcceptTermsOfUse,
    };
    using Screens = std::vector<Handle<ScreenBehaviour>>;

    // Where the player is. Each change sets the notice switch.
    static EScreen CurrentScreen() { return _currentScreen; }
    static void ChangeScreen(EScreen screen);
    static bool CanShowNotices(EScreen screen = CurrentScreen());
    /// Carries the new identifier.
    static inline Event<EScreen> OnScreenBeforeChange;

    // The stack, bottom first.
    static const Screens& CurrentScreens();
    static bool Contains(const ScreenBehaviour& screen);
    /// Without an identifier the current one stays.
    static void Add(ScreenBehaviour& screen, std::optional<EScreen> identifier = {});
    /// Only an empty stack brings the identifier back to Gameplay.
    static void Remove(const ScreenBehaviour& screen);

    // Closing.
    /// The back key. False when no screen is open; in a tutorial it only warns.
    static bool Back();
    /// Hides the screens above this one, from the top down; all of them, giving false, when it is not stacked.
    static bool HideUntil(const ScreenBehaviour& screen) { return HideAbove(&screen); }
    static void HideUntil(const ScreenBehaviour& screen, EScreen identifier);
    static void HideAll();

    // Waiting for a free screen.
    /// Calls `open` once no screen is stacked and nothing in `wait` holds; at once if that is so and there is no delay.
    static RoutineHandle WhenStackIsEmpty(const Tracked* owner, StackWait wait, Callback open);
    /// The same, for a routine to `co_await`.
    static Routine UntilStackIsEmpty(StackWait wait);
    /// Says that this screen is about to open by itself and has the right of way, until it is stacked or destroyed.
    static void Announce(ScreenBehaviour& screen) { _announced = &screen; }
    static bool IsAnnounced(const ScreenBehaviour* screen) { return screen && _announced == screen; }

    /// The game's state supplies this.
    static inline std::function<bool()> IsTutorialActive = [] { return false; };

private:
    void OnDestroy() override { _currentScreens.clear(); }

    static bool HideAbove(const ScreenBehaviour* screen);

    static inline EScreen _currentScreen = EScreen::Gameplay;
    static inline Screens _currentScreens;
    static inline Handle<ScreenBehaviour> _announced;
};

using EScreen = ViewManager::EScreen;

}
