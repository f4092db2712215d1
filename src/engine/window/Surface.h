#pragma once

#include <memory>

struct SDL_Window;

namespace com::Ostavel {

/// An SDL window with a current OpenGL ES 3 context. There can be one at a time.
class Surface {
public:
    enum class Kind { OnScreen, Offscreen };

    /// A size of 0 asks for one that suits the display. Throws, with a message fit for the player, when there is no
    /// display or no OpenGL ES 3.
    Surface(Kind kind, const char* title, int width, int height);

    SDL_Window* Get() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
