#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/window/Surface.h"

#include <chrono>

union SDL_Event;

namespace com::Ostavel {

class Sprite;

/// The game's window and its frame loop. It shows the screen letterboxed, passes the mouse, fingers and keys to Input,
/// and turns minimising, restoring, closing and SIGINT or SIGTERM into Application's pause, resume and request to quit.
class Window {
public:
    /// A size of 0 asks for one that suits the display. Throws, with a message fit for the player, when it cannot open.
    Window(const char* title, int width, int height);

    void SetIcon(const Sprite& sprite);

    /// Shows an error that stops the game in a box, for a player who started it from a menu and has no terminal, and
    /// returns once it is closed. Without a display it shows nothing.
    static void ShowError(const std::string& title, const std::string& message);
    /// The message in lines of at most 64 characters, broken between words; a longer word keeps a line of its own.
    static std::string WrapLines(std::string_view message);

    /// Runs and draws frames, at most 60 a second and none while minimised, until quitting is requested.
    void Run();

private:
    void HandleEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    /// From the window's coordinates, or from fractions of its size, to a screen point.
    Vector2 ToScreen(int x, int y) const;
    Vector2 FractionToScreen(float x, float y) const;

    void Draw();
    void WaitForNextFrame();
    void WaitWhilePaused();

    Surface _surface;
    Gpu _gpu;
    Painter _painter;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _canWaitForEvents = false;
};

}
