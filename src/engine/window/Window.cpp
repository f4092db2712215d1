#include "engine/window/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/input/Input.h"
#include "engine/render/PaintScene.h"
#include "engine/render/Sprite.h"
#include "engine/window/Letterbox.h"

#include <SDL.h>
#include <thread>

namespace com::Ostavel {
namespace {

constexpr std::chrono::microseconds framePeriod{16'667};
/// The widest line of an error box, in characters: the X11 box does not break lines, and grows past the screen.
constexpr size_t errorLineLength = 64;

/// Breaks `text` at spaces into lines of at most `width` characters; a longer word, such as a path, keeps a line.
std::string BrokenIntoLines(std::string_view text, size_t width) {
    std::string lines;
    size_t lineLength = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
        start = end + 1;
    }
    return lines;
}
/// A signal that lands on another thread does not end the wait for events, so a paused game looks up this often.
constexpr int pausedWaitMilliseconds = 500;
/// Where the video driver cannot wait for events, SDL's wait looks for them every millisecond; a paused game looks
/// itself this often instead, and sleeps in between. A restore waits in the queue until then.
constexpr std::chrono::milliseconds pausedPollPeriod{100};

/// The drivers that wait for events in the system, rather than by looking again and again.
bool CanWaitForEvents(std::string_view driver) {
    return driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
}

void ReadAccelerometer(const SDL_SensorEvent& event) {
    // The sensor reports the push against gravity, in metres a second squared.
    Input::SetAcceleration({event.data[0] / -SDL_STANDARD_GRAVITY, event.data[1] / -SDL_STANDARD_GRAVITY});
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i))
            return;
    }
}

}

Window::Window(const char* title, int width, int height) : _surface(Surface::Kind::OnScreen, title, width, height) {
    SDL_SetWindowMinimumSize(_surface.Get(), 180, 320);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    OpenAccelerometer();
    const char* driver = SDL_GetCurrentVideoDriver();
    _canWaitForEvents = driver && CanWaitForEvents(driver);
}

void Window::ShowError(const std::string& title, const std::string& message) {
    // There the box could only fail, or wait for a dialog program that has nowhere to show it.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenIntoLines(message, errorLineLength).c_str(),
                             nullptr);
}

void Window::SetIcon(const Sprite& sprite) {
    Picture picture = sprite.ReadPixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes.data(), picture.width, picture.height, 32,
                                                           4 * picture.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_surface.Get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Run() {
    while (!Application::IsQuitRequested()) {
        if (Application::IsPaused())
            WaitWhilePaused();
        else
            WaitForNextFrame();

        for (SDL_Event event; SDL_PollEvent(&event);)
            HandleEvent(event);
        if (Application::IsPaused() || Application::IsQuitRequested())
            continue;
        Application::RunFrame();
        Diagnostics::Guarded([this] { Draw(); });
    }
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::RequestQuit();
    case SDL_APP_LOWMEMORY: return Application::OnLowMemory.Raise();
    case SDL_SENSORUPDATE: return ReadAccelerometer(event.sensor);
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            Input::PressBack();
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            Application::Pause();
        } else if (!(SDL_GetWindowFlags(_surface.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
            // Desktops differ in which event tells of a restore.
            Application::Resume();
        }
        return;
    default:
        if (!Application::IsPaused())
            HandlePointer(event);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max()); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FingerDown(Input::MouseFinger, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION: return Input::FingerMove(Input::MouseFinger, ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FingerUp(Input::MouseFinger, ToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel(event.wheel.preciseY, ToScreen(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_FINGERDOWN:
        // A touchpad's fingers are not on the picture.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Input::FingerDown(finger(), FractionToScreen(event.tfinger.x, event.tfinger.y));
        return;
    case SDL_FINGERMOTION: return Input::FingerMove(finger(), FractionToScreen(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP: return Input::FingerUp(finger(), FractionToScreen(event.tfinger.x, event.tfinger.y));
    default: return;
    }
}

Vector2 Window::ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_surface.Get(), &width, &height);
    return FractionToScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

Vector2 Window::FractionToScreen(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_surface.Get(), &width, &height);
    return Letterbox(width, height).ToScreen({x * width, y * height});
}

void Window::Draw() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_surface.Get(), &width, &height);
    const Letterbox box(width, height);
    PaintScene(_painter, box.width, box.height);
    _gpu.Draw(_painter.List(), box.left, box.bottom);
    SDL_GL_SwapWindow(_surface.Get());
}

void Window::WaitWhilePaused() {
    if (_canWaitForEvents)
        SDL_WaitEventTimeout(nullptr, pausedWaitMilliseconds);
    else
        std::this_thread::sleep_for(pausedPollPeriod);
}

void Window::WaitForNextFrame() {
    // A late frame moves the schedule rather than being caught up on.
    _nextFrame = std::max(_nextFrame + framePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}
