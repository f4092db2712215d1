#pragma once

#include "kit/screens/ScreenOf.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel {

class VerticalDraggableCamera;

/// How a view's screen takes its place in the game.
struct ViewOptions {
    enum class Camera { LockedWhileShown, Untouched, LeftLocked };

    /// Becomes the current screen identifier; without one that stays as it is.
    std::optional<EScreen> identifier;
    /// `Untouched` is for a screen that opens in the menu or over another screen, whose owner has the lock.
    Camera camera = Camera::LockedWhileShown;
    /// A screen that is not stacked never gets the back key, and keeps no popup waiting.
    bool stacked = true;
    /// Raises OnHide after HideEnd instead of before it.
    bool onHideComesLast = false;
};

/// The part of ViewOf that does not depend on its screen's class.
class ScreenView : public Behaviour {
public:
    /// Actions `Show` and `Hide`.
    static void Describe(Type<ScreenView>& type);

    /// From the moment it is made until it has finished hiding.
    bool HasScreen() const { return _screen != nullptr; }
    bool IsVisible() const { return _screen && _screen->IsVisible(); }
    /// Whether its screen was announced to the ViewManager and is still to open.
    bool WillBeShow() const { return ViewManager::IsAnnounced(_screen); }
    /// Shows the screen with nothing handed to it, for a caller that does not know its class.
    void Present();
    /// Hides the screen, if there is one.
    void Hide();

    const ViewOptions& Options() const { return _options; }
    const std::string& ScreenPathPrefix() const { return _screenPathPrefix; }
    /// Throws DataError when the content has none.
    Prefab ScreenTemplate() const;
    /// Null in a scene that has none.
    VerticalDraggableCamera* CameraDrag() const;

    // Raised for each of its screens. Show may first end an earlier hide, so subscribe to OnHide after calling it.
    Event<> OnShow;
    Event<> OnHide;

protected:
    ScreenView(const std::type_info& screenClass, ViewOptions options) : _screenClass(screenClass), _options(options) {}

    // Once each for every showing. An override calls this class's.
    /// Stacks the screen and locks the camera.
    virtual void ShowStart();
    /// Takes the screen off the stack.
    virtual void HideStart();
    /// Destroys the screen and unlocks the camera.
    virtual void HideEnd();

    /// For a view whose identifier depends on what it shows.
    void SetIdentifier(EScreen identifier) { _options.identifier = identifier; }
    /// For a view with several templates, whose screens may be of classes derived from its own.
    void SetScreenTemplate(std::string name) { _screenTemplate = std::move(name); }

    TransientScreen& LoadScreen();
    /// The same, once a screen that was still hiding has been seen off.
    TransientScreen& LoadFreshScreen();

private:
    friend class TransientScreen;

    /// Runs HideEnd, unless that screen has been let go already.
    void Release(const TransientScreen& screen);

    const std::type_info& _screenClass;
    ViewOptions _options;
    std::string _screenPathPrefix;
    /// Empty for the template named after the screen's class.
    std::string _screenTemplate;
    Handle<VerticalDraggableCamera> _cameraDrag;
    /// The screen's parent; the view's own node when left out.
    Handle<Node> _screenContainer;
    std::vector<Handle<Node>> _hideOnShow;

    Handle<TransientScreen> _screen;
};

/// The base of a view: the lasting scene object through which everyone opens one kind of screen. It makes the screen
/// from the template named after its class.
template <class TScreen>
class ViewOf : public ScreenView {
public:
    /// The live screen, which is made when there is none. Ask IsVisible or HasScreen where that is not wanted.
    TScreen& Screen() { return static_cast<TScreen&>(LoadScreen()); }

    /// Hands any arguments to the screen's `Setup`, also when it is open already, and shows it.
    template <class... Arguments>
    TScreen& Show(Arguments&&... arguments) {
        TScreen& screen = FreshScreen();
        if constexpr (sizeof...(Arguments) > 0)
            screen.Setup(std::forward<Arguments>(arguments)...);
        Present();
        return screen;
    }

protected:
    explicit ViewOf(ViewOptions options = {}) : ScreenView(typeid(TScreen), options) {}

    /// The screen that the next Show will show, for setting it up ahead of time.
    TScreen& FreshScreen() { return static_cast<TScreen&>(LoadFreshScreen()); }
};

}
