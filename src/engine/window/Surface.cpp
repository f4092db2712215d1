#include "engine/window/Surface.h"

#include "engine/render/Camera.h"

#include <SDL.h>
#include <stdexcept>

namespace com::Ostavel {
namespace {

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Half the game's own size, where pictures are at their sharpest, or less on a display too low for that.
std::pair<int, int> SizeForDisplay() {
    constexpr float shareOfDisplay = 0.92f;
    float height = ScreenSize.y / 2;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        height = std::min(height, usable.h * shareOfDisplay);
    return {Saturate<int>(std::round(height * ScreenSize.x / ScreenSize.y)), Saturate<int>(height)};
}

}

Surface::Video::Video(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    // With a window, SDL turns SIGINT and SIGTERM into a request to quit. Without one, nobody would read it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    // Left to choose, SDL falls back on drivers that show nothing, so it is asked for the desktop's alone.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
}

Surface::Video::~Video() {
    SDL_Quit();
}

Surface::Surface(Kind kind, const char* title, int width, int height)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (width == 0 || height == 0)
        std::tie(width, height) = SizeForDisplay();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        Fail("OpenGL ES 3 is not available");
}

}
