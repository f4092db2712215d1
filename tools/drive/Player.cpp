/*
 * Turns the actions of a script into touches and frames, and its questions into searches through
 * Sight. An action on a target first gets a point from Aim, then hands it to Stroke, which
 * presses, moves and lifts the one finger while frames run. Frames run through RunFrame, which
 * moves the manual clock before the application and throws GameEnded when the game relaunches or
 * quits. A request that cannot be met leaves through Fail, which adds what is on screen to the
 * message.
 */
#include "Player.h"

#include "Sight.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/window/Offscreen.h"
#include "platform/device/Device.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/ServiceFaults.h"

#include <fmt/format.h>

#include <charconv>

namespace com::Ostavel::Drive {
namespace {

constexpr int finger = 0;

// The whole word must be two numbers with one comma between: "540,700" is a point, while "540,
// 700" and "540,700x" give nothing and are then looked up as names.
std::optional<Vector2> ParsePoint(std::string_view word) {
    Vector2 point;
    const char* end = word.data() + word.size();
    const auto x = std::from_chars(word.data(), end, point.x);
    if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',')
        return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, end, point.y);
    return y.ec == std::errc() && y.ptr == end ? std::optional(point) : std::nullopt;
}

std::optional<Sight::Finding> Find(std::string_view target) {
    auto findings = Sight().Find(target);
    return findings.empty() ? std::nullopt : std::optional(std::move(findings.front()));
}

std::string Joined(const std::vector<std::string>& texts) {
    return fmt::format("{}", fmt::join(texts, " "));
}

}

Player::Player(ManualClock& clock, std::uint64_t seed) : _clock(clock), _whim(seed) {
    SetShotSize(540, 960);
}

// Defined here because the header only declares Offscreen, and the unique_ptr needs the complete
// type to delete it.
Player::~Player() = default;

void Player::RunFrame(double seconds) {
    _clock.Advance(seconds);
    Application::RunFrame();
    if (Device::IsRelaunchRequested())
        throw GameEnded("the game relaunched itself");
    // While Monkey plays, a request to quit is passed over and the game runs on; a relaunch still
    // throws.
    if (Application::IsQuitRequested() && !_ignoresQuit) {
        Application::Quit();
        throw GameEnded("the game quit");
    }
}

// A wait of 90 s runs 600 coarse frames for the first 60 s, then 1800 fine ones for the last 30.
// The fine count comes from what the coarse frames left over, so no remainder is lost. Less than
// half a frame runs nothing.
void Player::Wait(double seconds) {
    constexpr double fineSeconds = 30;
    constexpr double coarseFrame = 0.1;
    const auto coarseFrames = Saturate<std::int64_t>(std::max(0.0, seconds - fineSeconds) / coarseFrame);
    for (std::int64_t i = 0; i < coarseFrames; ++i)
        RunFrame(coarseFrame);
    for (auto left = std::lround((seconds - static_cast<double>(coarseFrames) * coarseFrame) / FrameTime); left > 0;
         --left)
        RunFrame();
}

// The condition is tested before any frame runs, so one already met costs no time. After that it
// is tested every third frame, against a deadline on the manual clock.
void Player::Until(const std::function<bool()>& isMet, std::string_view what, double seconds) {
    constexpr double glance = 3 * FrameTime;
    for (const double end = _clock.Elapsed() + seconds; !isMet(); Wait(glance)) {
        if (_clock.Elapsed() >= end)
            Fail(fmt::format("waited {} s for {}", seconds, what));
    }
}

void Player::Until(std::string_view target, double seconds) {
    // Some buttons bob for ever, so rest is awaited for a moment only.
    constexpr double longestSettling = 1;
    std::optional<Vector2> lastReach;
    double firstReached = 0;
    // Something that takes no taps is ready as soon as it is found. Anything else needs two looks
    // in a row with its reachable point less than half a unit apart, or a second of being
    // reachable without a break.
    const auto isReady = [&] {
        const auto found = Find(target);
        if (found && !found->tappable)
            return true;
        const auto before = std::exchange(lastReach, found ? found->reach : std::nullopt);
        // A look without a reachable point empties `lastReach`, so a target that was covered in
        // between starts its settling anew.
        if (!before)
            firstReached = _clock.Elapsed();
        return before && lastReach &&
               ((*before - *lastReach).Length() < 0.5f || _clock.Elapsed() - firstReached >= longestSettling);
    };
    // The settling time is added to the limit, so a bobbing button that turns up at the last
    // moment can still pass.
    Until(isReady, target, seconds + longestSettling);
}

// Unlike Wait, the clock jumps once, with no frame between Pause and Resume. The frame after it
// lets the game act on the absence.
void Player::Away(double seconds) {
    Application::Pause();
    _clock.Advance(seconds);
    Application::Resume();
    RunFrame();
}

Vector2 Player::Aim(std::string_view target) const {
    // A point is taken as it stands, whether or not anything lies there.
    if (const auto point = ParsePoint(target))
        return *point;
    // Expect throws when nothing is found, so the search below has a result to dereference; no
    // frame runs between the two.
    Expect(target);
    const Sight::Finding found = *Find(target);
    if (!found.reach)
        Fail(fmt::format("{} {}", target, found.obstacle));
    return *found.reach;
}

void Player::Stroke(Vector2 from, Vector2 to, double seconds) {
    Input::FingerDown(finger, Sight::Flip(from));
    RunFrame();
    // A stroke of 0.2 s counts 12 frames: 11 moves, then the release. With 0 s the count is 1, so
    // there are no moves and the finger lifts after a single frame, which makes a tap.
    const int frames = std::max(1, Saturate<int>(std::round(seconds / FrameTime)));
    // The last move stops one step short of `to`, and the release covers the rest.
    for (int i = 1; i < frames; ++i) {
        Input::FingerMove(finger, Sight::Flip(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
        RunFrame();
    }
    Input::FingerUp(finger, Sight::Flip(to));
    RunFrame();
    // The touch is gone only in the frame after its release.
    RunFrame();
}

void Player::Hold(std::string_view target, double seconds) {
    const Vector2 point = Aim(target);
    Stroke(point, point, seconds);
}

void Player::Drag(std::string_view from, std::string_view to, double seconds) {
    const Vector2 start = Aim(from);
    // Both ends are found before the finger goes down, so an end out of reach fails without
    // leaving a touch behind.
    Stroke(start, Aim(to), seconds);
}

void Player::Back() {
    Input::PressBack();
    RunFrame();
}

void Player::OpenLink(const std::string& url) {
    Device::OnLinkActivated.Raise(url);
    RunFrame();
}

void Player::Monkey(int steps, bool withFaults) {
    // The limit must be above zero, so callers rule out empty lists first.
    const auto below = [&](size_t limit) { return _whim() % limit; };
    // Draws in thousandths of the range: `min` can come up, `max` cannot.
    const auto between = [&](double min, double max) {
        return min + (max - min) * static_cast<double>(below(1000)) / 1000;
    };
    const auto anywhere = [&] {
        return Vector2{static_cast<float>(between(0, ScreenSize.x)), static_cast<float>(between(0, ScreenSize.y))};
    };

    const auto faults = withFaults ? ServiceFaults::Declared() : decltype(ServiceFaults::Declared())();
    _ignoresQuit = true;
    for (int step = 0; step < steps; ++step) {
        // A service breaks now and then, and each mends after a while.
        if (!faults.empty() && below(25) == 0) {
            const auto& [service, fault] = faults[below(faults.size())];
            ServiceFaults::Set(service, below(3) == 0 ? ServiceFaults::Ok : fault);
        }
        // Of 100 rolls, 68 tap something tappable, 10 tap anywhere, 12 drag, 8 go back and 2 leave
        // the game, for between 1 s and nearly 100000 s.
        const size_t roll = below(100);
        if (roll < 78) {
            const std::vector<Vector2> points = roll < 68 ? Sight().TappablePoints() : std::vector<Vector2>();
            const Vector2 point = points.empty() ? anywhere() : points[below(points.size())];
            Stroke(point, point, below(15) == 0 ? between(0.2, 1.2) : 0);
        } else if (roll < 90) {
            // A braced list is evaluated from left to right, unlike function arguments, so a seed
            // gives the same start and end with every compiler.
            const std::array ends{anywhere(), anywhere()};
            Stroke(ends[0], ends[1], between(0.05, 0.5));
        } else if (roll < 98) {
            Back();
        } else {
            Away(std::pow(10, between(0, 5)));
        }
        // Half the steps come at once, in the middle of whatever the last one set going.
        if (below(2) == 0)
            Wait(between(0, 0.8));
    }
    if (!faults.empty())
        ServiceFaults::ClearAll();
    // A request to quit cannot be withdrawn.
    _ignoresQuit = Application::IsQuitRequested();
}

bool Player::Sees(std::string_view target) const {
    return Find(target).has_value();
}

bool Player::CanTap(std::string_view target) const {
    const auto found = Find(target);
    return found && found->reach;
}

std::string Player::TextOf(std::string_view target) const {
    Expect(target);
    return Joined(Find(target)->texts);
}

void Player::Expect(std::string_view target) const {
    if (!Sees(target))
        Fail(fmt::format("{} is not in sight", target));
}

void Player::Expect(std::string_view target, std::string_view text) const {
    if (const std::string shown = TextOf(target); shown != text && !Sight::Says(shown, text))
        Fail(fmt::format("{} says \"{}\", not \"{}\"", target, shown, text));
}

void Player::Absent(std::string_view target) const {
    if (ParsePoint(target))
        Fail("a point is never absent; name a text or a path");
    if (Sees(target))
        Fail(fmt::format("{} is in sight", target));
}

std::string Player::Look() const {
    return Sight().Describe();
}

void Player::ExpectSteps(int first, int last) const {
    const std::filesystem::path folder = DataFolder::Path() / "services";
    std::string log;
    // The older log is read first, so that a place in `log` follows the order of sending. A file
    // that does not exist adds nothing.
    for (const char* file : {"analytics.old.log", "analytics.log"}) {
        if (Files::Exists(folder / file)) {
            const Bytes bytes = Files::Read(folder / file);
            log.append(bytes.begin(), bytes.end());
        }
    }
    size_t previous = 0;
    for (int step = first; step <= last; ++step) {
        // The space after the number keeps step 1 from matching step 10.
        const std::string event = fmt::format(" ftue_landmark step_number={} ", step);
        const size_t place = log.find(event);
        if (place == log.npos)
            Fail(fmt::format("first-time step {} was never sent", step));
        // The first and the last match differ only when the event occurs more than once.
        if (place != log.rfind(event))
            Fail(fmt::format("first-time step {} was sent more than once", step));
        if (step > first && place < previous)
            Fail(fmt::format("first-time step {} was sent before step {}", step, step - 1));
        previous = place;
    }
}

void Player::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    _camera->SavePicture(file);
    // Nothing that a player reads is smaller than this, in the 1080x1920 units of the screen.
    constexpr float smallestText = 30;
    // Cramped texts are only printed; they do not fail the shot.
    for (const std::string& line : Sight().CrampedTexts(smallestText))
        fmt::print("{}: text at {}\n", file.string(), line);
}

void Player::SetShotSize(int width, int height) {
    _camera = std::make_unique<Offscreen>(width, height);
}

void Player::Fail(std::string_view problem) const {
    throw Failure(fmt::format("{}\n{}", problem, Look()));
}

}
