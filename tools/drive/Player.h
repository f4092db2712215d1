#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace com::Ostavel {
class Offscreen;
}

namespace com::Ostavel::Drive {

/// The player could not do as asked. The message says why, and what was on screen.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game quit or relaunched by itself in the middle of something the player was doing.
struct GameEnded : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays whatever the engine is running, as a person would: with eyes, one finger and the back key. It runs the
/// frames itself, on a clock of its own moving, and draws only for a picture.
///
/// A target is a text in double quotes, the tail of a node's path, or "X,Y" in 1080x1920 units from the top left.
class Player {
public:
    static constexpr double FrameTime = 1.0 / 60;
    static constexpr double Patience = 10;

    explicit Player(ManualClock& clock, std::uint64_t seed = 1);
    ~Player();

    // Letting time pass.
    /// All but the last seconds of a long wait pass in coarser frames.
    void Wait(double seconds);
    /// Until the target is in sight and, if it takes taps, uncovered and at rest.
    void Until(std::string_view target, double seconds = Patience);
    /// `what` names the awaited thing in the failure.
    void Until(const std::function<bool()>& isMet, std::string_view what, double seconds = Patience);
    /// The game is paused meanwhile.
    void Away(double seconds);

    // Acting. Naming something hidden or covered fails.
    void Tap(std::string_view target) { Hold(target, 0); }
    void Hold(std::string_view target, double seconds);
    /// Lets go while still moving, so a quick drag flicks.
    void Drag(std::string_view from, std::string_view to, double seconds);
    void Back();
    void OpenLink(const std::string& url);
    /// Random taps, drags, backs and absences. The game is not allowed to quit. With faults, services also break and
    /// mend at random, and all are mended at the end.
    void Monkey(int steps, bool withFaults = false);

    // Looking. What lies under a dimmer is still in sight.
    bool Sees(std::string_view target) const;
    bool CanTap(std::string_view target) const;
    /// The texts on and below the target, joined by spaces.
    std::string TextOf(std::string_view target) const;
    void Expect(std::string_view target) const;
    void Expect(std::string_view target, std::string_view text) const;
    void Absent(std::string_view target) const;
    std::string Look() const;
    /// The analytics log of the data folder, this run's and the earlier ones, names each first-time step from `first`
    /// to `last` once, in order.
    void ExpectSteps(int first, int last) const;
    void Shot(const std::filesystem::path& file);
    void SetShotSize(int width, int height);

private:
    void RunFrame(double seconds = FrameTime);
    Vector2 Aim(std::string_view target) const;
    void Stroke(Vector2 from, Vector2 to, double seconds);
    [[noreturn]] void Fail(std::string_view problem) const;

    ManualClock& _clock;
    std::mt19937_64 _whim;
    bool _ignoresQuit = false;
    std::unique_ptr<Offscreen> _camera;
};

}
