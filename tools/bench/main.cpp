// mirefold-bench: what the whole game costs to run, in a late game, printed as a table. It judges nothing; the
// figures and what they should reach are in docs/performance.md.
#include "Allocations.h"
#include "app/Game.h"
#include "app/GameFiles.h"
#include "drive/Player.h"
#include "drive/SensiblePlayer.h"
#include "drive/Sight.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/PaintScene.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Offscreen.h"
#include "engine/window/Window.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "framework/services/purchases/DeliveredPurchases.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"
#include "game/screens/tap_events/TapEventNoticePanel.h"
#include "kit/outlines/GlobalOutline.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace com::Ostavel;
using namespace com::Ostavel::Drive;
using Steady = std::chrono::steady_clock;

namespace {

constexpr int pictureWidth = 540;
constexpr int pictureHeight = 960;
constexpr double frameTime = Player::FrameTime;

struct Options {
    std::string dataFolder;
    /// Brief: enough to show that every part still runs, for the test.
    bool once = false;
    /// Only the starts with long delivered lists, on a data folder that holds a late game already.
    bool deliveredLists = false;
    /// For the program's own children: `window`, `tower` or `loop`.
    std::string probe;
    /// For profiling: after the set-up, opens and closes this button's screen over and over, and measures nothing.
    std::string openOnly;
    /// For finding them: notes where the tower's frames allocate, and prints that alone.
    bool traceAllocations = false;
    /// When the parent started the probe, on the steady clock, in nanoseconds.
    std::int64_t since = 0;
    int frames = 1200;
    int repeats = 5;
    double setupSeconds = 900;
    double soakHours = 24;
    int sceneChanges = 50;
};

double Milliseconds(Steady::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// Kilobytes, from /proc/self/status: `VmRSS` now, or `VmHWM` at the most.
long ResidentKilobytes(std::string_view field = "VmRSS") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

/// Clock ticks of CPU time by thread name, from /proc/self/task.
std::map<std::string, long> ThreadTicks() {
    std::map<std::string, long> ticks;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(file)), {});
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        long user = 0;
        long system = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14)
                user = std::stol(field);
            if (i == 15)
                system = std::stol(field);
        }
        ticks[stat.substr(open + 1, close - open - 1)] += user + system;
    }
    return ticks;
}

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Row(std::string_view figure, std::string_view value, std::string_view reach) {
    fmt::print("| {:<58} | {:<44} | {:<24} |\n", figure, value, reach);
}

bool IsPlayable() {
    // The search goes through every scene with a cast at each component: kept from frame to frame, so that the bench's
    // own looking does not weigh on the start it measures.
    static Handle<Mirefold::GeneratorsView> tower;
    if (!HalcyraFramework::ScenesManager::IsActive())
        return false;
    if (!tower)
        tower = Scenes::Find<Mirefold::GeneratorsView>();
    if (!tower || !tower->IsInitialized())
        return false;
    const auto found = Sight().Find("Bar/Store");
    return !found.empty() && found.front().reach;
}

Mirefold::LaunchOptions LaunchFor(const Options& options) {
    Mirefold::LaunchOptions launch;
    launch.platform.dataFolder = options.dataFolder;
    launch.platform.simulated = true;
    launch.skipTutorials = true;
    launch.width = pictureWidth;
    launch.height = pictureHeight;
    return launch;
}

bool CanTap(std::string_view target) {
    const auto found = Sight().Find(target);
    return !found.empty() && found.front().reach;
}

/// The first line of the sight: the screens open, top last.
std::string OpenScreens() {
    const std::string described = Sight().Describe();
    return described.substr(0, described.find('\n'));
}

/// What one frame cost.
struct Frame {
    double update = 0;
    double drawList = 0;
    std::uint64_t allocations = 0;
    double Own() const { return update + drawList; }
};

/// Runs the frames itself, so that each can be timed, and taps as the driver does, through the game's hit-testing.
class TimedPlay {
public:
    TimedPlay(ManualClock& clock, Player& player) : _clock(clock), _player(player) {}

    Frame RunFrame(double seconds = frameTime) {
        Frame frame;
        const std::uint64_t allocations = Count();
        const auto start = Steady::now();
        _clock.Advance(seconds);
        Application::RunFrame();
        const auto updated = Steady::now();
        PaintScene(_painter, pictureWidth, pictureHeight);
        frame.update = Milliseconds(updated - start);
        frame.drawList = Milliseconds(Steady::now() - updated);
        frame.allocations = Count() - allocations;
        return frame;
    }

    /// The frames that a tap takes, from the finger's landing to a second after it lifts.
    std::vector<Frame> Tap(std::string_view target, double settle = 1) {
        if (!CanTap(target))
            CloseScreens();
        const auto found = Sight().Find(target);
        if (found.empty() || !found.front().reach)
            throw std::runtime_error(fmt::format("cannot tap {}:\n{}", target, Sight().Describe()));
        const Vector2 point = Sight::Flip(*found.front().reach);
        std::vector<Frame> frames;
        Input::FingerDown(Input::MouseFinger, point);
        frames.push_back(RunFrame());
        Input::FingerUp(Input::MouseFinger, point);
        for (double waited = 0; waited < settle; waited += frameTime)
            frames.push_back(RunFrame());
        return frames;
    }

    std::vector<Frame> Back(double settle = 1) {
        Input::PressBack();
        std::vector<Frame> frames;
        for (double waited = 0; waited < settle; waited += frameTime)
            frames.push_back(RunFrame());
        return frames;
    }

    /// Backs out of whatever popped up, as a player would who wants the tower.
    void CloseScreens() {
        for (int tries = 0; tries < 8 && OpenScreens() != "screens: none"; ++tries)
            Back();
    }

    Painter& GetPainter() { return _painter; }
    Player& GetPlayer() { return _player; }

private:
    static std::uint64_t Count() { return Bench::Allocations(); }

    ManualClock& _clock;
    Player& _player;
    Painter _painter;
};

std::string Describe(const std::vector<double>& values, std::string_view unit = "ms") {
    return fmt::format("median {:.3f}, p99 {:.3f}, max {:.3f} {}", Percentile(values, 0.5), Percentile(values, 0.99),
                       Percentile(values, 1), unit);
}

/// A stretch of frames in one scene, with an upgrade bought every two seconds so that coins keep bursting.
void MeasureScene(TimedPlay& bench, std::string_view name, int frames, bool buys) {
    std::vector<double> own;
    std::vector<double> update;
    std::vector<double> drawList;
    std::vector<double> allocations;
    int quiet = 0;
    constexpr int framesBetweenPurchases = 120;
    for (int i = 0; i < frames; ++i) {
        std::vector<Frame> taken;
        if (buys && i % framesBetweenPurchases == 0 && CanTap("Canvas/Upgrade"))
            taken = bench.Tap("Canvas/Upgrade", 0);
        else
            taken = {bench.RunFrame()};
        for (const Frame& frame : taken) {
            own.push_back(frame.Own());
            update.push_back(frame.update);
            drawList.push_back(frame.drawList);
            allocations.push_back(static_cast<double>(frame.allocations));
            quiet += frame.allocations == 0;
        }
    }
    Row(fmt::format("{}: our own work per frame", name), Describe(own), "median 0.5, p99 2 ms");
    Row(fmt::format("{}: of which update and layout", name), Describe(update), "");
    Row(fmt::format("{}: of which the draw list", name), Describe(drawList), "");
    Row(fmt::format("{}: heap allocations per frame", name),
        fmt::format("median {:.0f}, max {:.0f}; {}/{} frames none", Percentile(allocations, 0.5),
                    Percentile(allocations, 1), quiet, allocations.size()),
        "none in a still frame");
}

/// Heap allocations in frames where nothing moves on: the clock stands still, so no text changes and nothing spawns.
void MeasureStillFrames(TimedPlay& bench, int frames) {
    std::vector<double> allocations;
    for (int i = 0; i < frames; ++i)
        allocations.push_back(static_cast<double>(bench.RunFrame(0).allocations));
    Row("tower, still frames: heap allocations per frame",
        fmt::format("median {:.0f}, max {:.0f}", Percentile(allocations, 0.5), Percentile(allocations, 1)), "none");
}

/// What a whole frame showed beside the tower itself.
enum class Shown { Tower, TapEvent, FlyingPrize };

/// A whole frame under the software renderer, against four blended quads over the whole picture. The tower is
/// measured as it comes, then with a tap event waiting (its banner over the HUD, its stage at the entrance), then with
/// a prize flying past (its gold line), so that every run and every program meets the same three scenes. Each frame
/// counts under what it showed, since an event or a prize may also come by itself.
void MeasureWholeFrames(TimedPlay& bench, int frames) {
    Offscreen offscreen(pictureWidth, pictureHeight);
    Gpu& gpu = offscreen.GetGpu();
    Painter& painter = bench.GetPainter();
    Painter quads;
    std::vector<double> reference;
    std::map<Shown, std::vector<double>> whole;
    std::map<Shown, std::vector<double>> drawCalls;
    const auto* outlines = Scenes::Find<GlobalOutlineManager>();
    const auto* notice = Scenes::Find<Mirefold::TapEventNoticePanel>();
    const Node* banner = notice ? notice->GetNode().Find("TapEvent") : nullptr;
    const auto prizeFlies = [&] { return outlines && !outlines->Bounds().IsEmpty(); };
    const Rect screen{{0, 0}, {1, 1}};
    const auto measure = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const auto start = Steady::now();
            bench.RunFrame();
            gpu.Draw(painter.List());
            gpu.Read(1, 1);
            const Shown shown = prizeFlies()                              ? Shown::FlyingPrize
                                : banner && banner->IsActiveInHierarchy() ? Shown::TapEvent
                                                                          : Shown::Tower;
            whole[shown].push_back(Milliseconds(Steady::now() - start));
            drawCalls[shown].push_back(gpu.DrawCalls());

            const auto quadsStart = Steady::now();
            quads.Begin(screen, pictureWidth, pictureHeight, Color{0, 0, 0, 1});
            for (int quad = 0; quad < 4; ++quad)
                quads.DrawRect(screen, Paint{.color = Color{0.9f, 0.5f, 0.2f, 0.5f}});
            gpu.Draw(quads.List());
            gpu.Read(1, 1);
            reference.push_back(Milliseconds(Steady::now() - quadsStart));
        }
    };
    // A prize flies past every minute or so: the first two scenes begin once none is in flight.
    const auto untilNoPrizeFlies = [&] {
        for (int i = 0; i < 3600 && prizeFlies(); ++i)
            bench.RunFrame();
    };
    untilNoPrizeFlies();
    measure(frames);
    untilNoPrizeFlies();
    if (auto* events = HalcyraFramework::ModulesManager::Get<HalcyraFramework::TapEventsModule>()) {
        events->Controller().InitializeEvent(0);
        measure(frames);
    }
    auto* flyers = Scenes::Find<Mirefold::DynamicInteractiveElementsView>();
    if (auto* gem = Resources::Find<HalcyraFramework::DynamicInteractiveElementModel>("FlyingGem"); gem && flyers) {
        gem->InvokePrefab(*flyers);
        measure(frames);
    }

    std::vector<double> all;
    for (const auto& [shown, times] : whole)
        all.insert(all.end(), times.begin(), times.end());
    Row("tower: a whole 540x960 frame, software GL", Describe(all), "");
    Row("four blended full-screen quads", Describe(reference), "");
    for (const auto& [shown, name, reach] : {std::tuple{Shown::Tower, "the tower alone", "median 2.3, p99 2.9 times"},
                                             {Shown::TapEvent, "a tap event waiting", ""},
                                             {Shown::FlyingPrize, "a prize flying", ""}}) {
        const std::vector<double>& times = whole[shown];
        Row(fmt::format("{}: whole frame / four quads", name),
            times.empty() ? "no such frame"
                          : fmt::format("median {:.2f}, p99 {:.2f} times, {} frames",
                                        Percentile(times, 0.5) / Percentile(reference, 0.5),
                                        Percentile(times, 0.99) / Percentile(reference, 0.99), times.size()),
            reach);
        Row(fmt::format("{}: draw calls", name),
            fmt::format("{:.0f} to {:.0f}", Percentile(drawCalls[shown], 0), Percentile(drawCalls[shown], 1)),
            shown == Shown::FlyingPrize ? "at most 30" : "at most 2");
    }
}

double Heaviest(const std::vector<Frame>& frames) {
    double heaviest = 0;
    for (const Frame& frame : frames)
        heaviest = std::max(heaviest, frame.Own());
    return heaviest;
}

void MeasureOpenings(TimedPlay& bench) {
    double heaviest = 0;
    std::string worst;
    for (const char* button : {"Bar/Prestige", "Bar/Improves", "Bar/Cards", "Bar/Store", "Menu/Settings",
                               "Left/Missions", "Left/Objectives", "Left/Wheel", "Right/Statistics"}) {
        bench.CloseScreens();
        if (!CanTap(button))
            continue;
        const std::vector<Frame> frames = bench.Tap(button);
        const double cost = Heaviest(frames);
        if (cost > heaviest)
            std::tie(heaviest, worst) = std::pair{cost, fmt::format("{} ({})", button, OpenScreens())};
    }
    bench.CloseScreens();
    Row("opening a screen: its heaviest frame", fmt::format("{:.2f} ms, {}", heaviest, worst), "within 16 ms");

    if (!CanTap("Canvas/Upgrade"))
        return;
    const std::vector<Frame> frames = bench.Tap("Canvas/Upgrade");
    Row("a purchase with its effects: its heaviest frame", fmt::format("{:.2f} ms", Heaviest(frames)), "within 16 ms");
}

/// Game time and scene changes: the resident memory must settle.
void MeasureSoak(TimedPlay& bench, const Options& options) {
    const long before = ResidentKilobytes();
    const int hours = static_cast<int>(options.soakHours * 3600);
    for (int second = 0; second < hours; ++second)
        bench.RunFrame(1);
    const long afterTime = ResidentKilobytes();
    int changes = 0;
    const Tracked counter;
    HalcyraFramework::ScenesManager::OnSceneChange.Subscribe(&counter, [&] { ++changes; });
    for (int change = 0; change < options.sceneChanges; ++change) {
        HalcyraFramework::ScenesManager::ReloadScene();
        bench.RunFrame();
        for (int frame = 0; frame < 600 && !IsPlayable(); ++frame)
            bench.RunFrame();
        for (int frame = 0; frame < 30; ++frame)
            bench.RunFrame();
    }
    const long afterChanges = ResidentKilobytes();
    Row(fmt::format("resident memory over {} h of game time", options.soakHours),
        fmt::format("{:.1f} -> {:.1f} MB", before / 1024.0, afterTime / 1024.0), "no growth");
    Row(fmt::format("resident memory over {} scene changes", changes),
        fmt::format("{:.1f} -> {:.1f} MB", afterTime / 1024.0, afterChanges / 1024.0), "no growth");
}

/// Buys its way through the market until every shop is open and built up, or the time is over.
void SetUpLateGame(TimedPlay& bench, const Options& options) {
    Player& player = bench.GetPlayer();
    SensiblePlayer sensible(player);
    const auto* tower = Scenes::Find<Mirefold::GeneratorsView>();
    const auto isLate = [&] {
        for (const auto& controller : tower->ExpandGeneratorsModule().Controllers()) {
            if (!controller || controller->CurrentExpansionIndex() < 1)
                return false;
        }
        return true;
    };
    player.Wait(1);
    bench.CloseScreens();
    player.Until(IsPlayable, "a playable tower", 60);
    tower = Scenes::Find<Mirefold::GeneratorsView>();
    for (double played = 0; played < options.setupSeconds && !isLate(); played += 10)
        sensible.Play(10);

    int open = 0;
    int expansions = 0;
    for (const auto& controller : tower->ExpandGeneratorsModule().Controllers()) {
        open += controller && controller->GetGenerator().Level() > 0;
        expansions += controller ? std::max(0, controller->CurrentExpansionIndex()) : 0;
    }
    // Back to the top of the tower, where the first shops are.
    for (int i = 0; i < 6; ++i)
        player.Drag("300,900", "300,1700", 0.3);
    player.Wait(2);

    auto* boost = HalcyraFramework::ModulesManager::Get<HalcyraFramework::TemporaryBoostModule>();
    if (boost)
        boost->Controller().AddActiveBoost(4 * 3600);
    fmt::print("scene: {} of {} shops open, {} expansions built, boost {}\n\n", open,
               tower->ExpandGeneratorsModule().Controllers().size(), expansions,
               boost && boost->Controller().IsBoostActive() ? "running" : "not running");
}

/// Starts a child of this program and reads the one line it prints.
std::vector<double> RunProbe(const Options& options, std::string_view probe) {
    const auto since = Steady::now().time_since_epoch().count();
    const std::string command = fmt::format("'/proc/{}/exe' --probe {} --since {} --data-dir '{}' {} 2>/dev/null",
                                            getpid(), probe, since, options.dataFolder, options.once ? "--once" : "");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::system_error(errno, std::generic_category(), "cannot start a probe");
    std::array<char, 512> line{};
    std::string last;
    while (std::fgets(line.data(), line.size(), pipe))
        last = line.data();
    if (pclose(pipe) != 0 || !last.starts_with("probe"))
        throw std::runtime_error(fmt::format("the {} probe failed: {}", probe, last));
    std::vector<double> values;
    std::istringstream words(last.substr(5));
    for (double value = 0; words >> value;)
        values.push_back(value);
    return values;
}

/// Start-up and memory against a program that only opens the window and draws once; then the real main loop.
/// A delivered list as the game stores it: ids kept whole, and runs of numbered ids under their beginning.
struct DeliveredList {
    struct Run {
        auto Fields() { return std::tie(beginning, first, last); }
        std::string beginning;
        std::int64_t first = 0;
        std::int64_t last = 0;
    };
    auto Fields() { return std::tie(ids, runs); }
    std::vector<std::string> ids;
    std::vector<Run> runs;
};

/// Loads a delivered list of ids kept whole in this process, and looks ids up in it: each in proportion to the ids, so
/// that an id looked for along the list, rather than in its hash set, shows in either figure.
void MeasureDeliveredLookups() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("mirefold-bench-list-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "DeliveredPurchases.gd";
    constexpr int count = 100'000;
    DeliveredList ids;
    for (int i = 0; i < count; ++i)
        ids.ids.push_back(fmt::format("GPA.{:04}-{:04}-{:04}-{}q", i % 9973, i % 7919, i, i));
    const std::string bytes = HalcyraFramework::EncodeRecord(ids);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));

    HalcyraFramework::DeliveredPurchases list;
    const auto loading = Steady::now();
    list.Load(file);
    const double loaded = std::chrono::duration<double>(Steady::now() - loading).count();
    // Those the list holds, spread over it, and as many that it lacks.
    std::vector<std::string> asked;
    for (int i = 0; i < count; i += count / 1000) {
        asked.push_back(ids.ids[static_cast<std::size_t>(i)]);
        asked.push_back(ids.ids[static_cast<std::size_t>(i)] + "x");
    }
    int found = 0;
    const auto looking = Steady::now();
    for (const std::string& id : asked)
        found += list.Contains(id) ? 1 : 0;
    const double lookedUp = std::chrono::duration<double>(Steady::now() - looking).count();
    std::filesystem::remove_all(folder);
    if (found != std::ssize(asked) / 2)
        throw std::runtime_error("the delivered list lost ids");
    Row("loading 100,000 delivered ids whole, in the bench", fmt::format("{:.3f} s", loaded), "within 0.5 s");
    Row("looking up a delivered id among 100,000 whole",
        fmt::format("{:.2f} µs", 1e6 * lookedUp / static_cast<double>(asked.size())), "within 5 µs");
}

/// Starts on the late game with delivered lists of several shapes in its data folder, against one of 400 ids.
void MeasureDeliveredLists(const Options& options) {
    MeasureDeliveredLookups();
    const std::filesystem::path file = std::filesystem::path(options.dataFolder) / "DeliveredPurchases.gd";
    const auto starts = [&](const DeliveredList& list) {
        const std::string bytes = HalcyraFramework::EncodeRecord(list);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
        std::vector<double> seconds;
        std::vector<double> memory;
        for (int i = 0; i < (options.once ? 1 : std::max(3, options.repeats)); ++i) {
            const auto tower = RunProbe(options, "tower");
            seconds.push_back(tower.at(0));
            memory.push_back(tower.at(1));
        }
        return std::tuple{Percentile(seconds, 0.5), Percentile(memory, 0.5) / 1024, bytes.size() / 1e6};
    };
    // Ids as a real store gives them, which end in no number.
    const auto token = [](int i) { return fmt::format("GPA.{:04}-{:04}-{:04}-t{:x}", i % 9973, i % 7919, i, i); };
    const auto ofShape = [&](std::string_view shape, int count) {
        DeliveredList list;
        for (int i = 0; i < count; ++i) {
            if (shape == "whole")
                list.ids.push_back(token(i));
            else if (shape == "apart")
                list.runs.push_back({"order-m1x7c2-", 2 * std::int64_t(i) + 1, 2 * std::int64_t(i) + 1});
            else
                list.ids.push_back(fmt::format("order-{}", count - i));
        }
        return list;
    };
    const auto [base, baseMemory, baseSize] = starts(ofShape("whole", 400));
    Row("start with 400 delivered ids", fmt::format("{:.3f} s, {:.0f} MB at peak", base, baseMemory), "");
    for (const auto& [shape, name] : {std::pair{"whole", "100,000 ids whole"},
                                      {"apart", "100,000 runs of one id"},
                                      {"numbered", "100,000 numbered ids from before the runs"}}) {
        const auto [time, memory, size] = starts(ofShape(shape, 100'000));
        Row(fmt::format("start with {} ({:.1f} MB)", name, size),
            fmt::format("{:.3f} s, {:.1f} times; {:.0f} MB at peak", time, time / base, memory), "within 3 times");
    }
    if (options.once) {
        std::filesystem::remove(file);
        return;
    }
    // As many runs as the list's limit takes (`Files::DeliveredListMaxSize`): a longer list stops the start, which
    // then measures nothing.
    DeliveredList runs;
    for (std::int64_t i = 0; i < 3'500'000; ++i)
        runs.runs.push_back({"order-", 2 * i + 1, 2 * i + 1});
    const auto [time, memory, size] = starts(runs);
    Row(fmt::format("start with 3.5 million runs ({:.0f} MB)", size),
        fmt::format("{:.2f} s; {:.0f} MB at peak, {:.0f} above 400 ids", time, memory, memory - baseMemory),
        "a few times the file");
    std::filesystem::remove(file);
}

/// What every start spends reading the game's own files whole against the checksums of their list, with the files in
/// the page cache, as they are after any start but the first since the machine booted (the game then reads most of
/// them anyway). In the build folder the linked content is only looked for; an install reads it too.
void MeasureFileCheck(const Options& options) {
    std::vector<double> seconds;
    for (int i = 0; i < 10 * options.repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Mirefold::GameFiles::Check();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ifstream list(Content::DataFolder() / "files.list");
    int files = 0;
    int linked = 0;
    double bytes = 0;
    for (std::string size, sum, file; list >> size >> sum >> file; ++files) {
        if (size == "-")
            ++linked;
        else
            bytes += std::stod(size);
    }
    Row("the start's check of the game's own files",
        fmt::format("{:.1f} ms, {} files ({} only looked for), {:.1f} MB", 1000 * Percentile(seconds, 0.5), files,
                    linked, bytes / 1e6),
        "a tenth of the start");
}

void MeasureStarts(const Options& options) {
    MeasureFileCheck(options);
    std::vector<double> windowSeconds;
    std::vector<double> towerSeconds;
    std::vector<double> windowMemory;
    std::vector<double> towerMemory;
    for (int i = 0; i < options.repeats; ++i) {
        const auto window = RunProbe(options, "window");
        const auto tower = RunProbe(options, "tower");
        windowSeconds.push_back(window.at(0));
        windowMemory.push_back(window.at(1));
        towerSeconds.push_back(tower.at(0));
        towerMemory.push_back(tower.at(1));
    }
    const double window = Percentile(windowSeconds, 0.5);
    const double tower = Percentile(towerSeconds, 0.5);
    Row("start to a playable tower", fmt::format("{:.3f} s (window alone {:.3f} s)", tower, window), "about 1 s");
    Row("start, against the window alone", fmt::format("{:.1f} times", tower / window), "at most 5 times");
    Row("resident memory above the window alone",
        fmt::format("{:.1f} MB ({:.1f} against {:.1f}, peaks)",
                    (Percentile(towerMemory, 0.5) - Percentile(windowMemory, 0.5)) / 1024,
                    Percentile(towerMemory, 0.5) / 1024, Percentile(windowMemory, 0.5) / 1024),
        "at most 120 MB");

    const auto loop = RunProbe(options, "loop");
    Row("the main loop, visible: frames a second", fmt::format("{:.1f}, without vertical sync", loop.at(0)),
        "never above 60");
    Row("the main loop, minimised: share of a core", fmt::format("{:.2f} %, {:.0f} frames", loop.at(1), loop.at(2)),
        "asleep, under 1 %");
    Row("the main loop, restored: first frame after", fmt::format("{:.0f} ms", loop.at(3)), "");
}

double SecondsSince(std::int64_t since) {
    return std::chrono::duration<double>(Steady::now().time_since_epoch() - Steady::duration(since)).count();
}

/// Opens the window, draws it once, and prints how long that took from the parent's call and how much it holds.
int ProbeWindow(const Options& options) {
    Offscreen offscreen(pictureWidth, pictureHeight);
    Painter painter;
    painter.Begin(Rect{{0, 0}, {1, 1}}, pictureWidth, pictureHeight, Color{0, 0, 0, 1});
    offscreen.GetGpu().Draw(painter.List());
    offscreen.GetGpu().Read(1, 1);
    fmt::print("probe {} {}\n", SecondsSince(options.since), ResidentKilobytes("VmHWM"));
    return EXIT_SUCCESS;
}

/// Starts the whole game on the real clock and runs it until the tower takes taps, then draws it once.
int ProbeTower(const Options& options) {
    Random::Seed(1);
    const SystemClock clock;
    Offscreen offscreen(pictureWidth, pictureHeight);
    offscreen.GetGpu();
    std::optional<Mirefold::Game> game(std::in_place, LaunchFor(options), clock);
    Painter painter;
    do
        Application::RunFrame();
    while (!IsPlayable());
    PaintScene(painter, pictureWidth, pictureHeight);
    offscreen.GetGpu().Draw(painter.List());
    offscreen.GetGpu().Read(1, 1);
    fmt::print("probe {} {}\n", SecondsSince(options.since), ResidentKilobytes("VmHWM"));
    std::fflush(stdout);
    Application::Quit();
    std::_Exit(EXIT_SUCCESS);
}

void PushWindowEvent(std::uint8_t what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

/// The real window's loop, where no vertical sync holds it back: how many frames it runs, how much of a core it takes
/// while minimised, and how soon it draws again once restored.
int ProbeLoop(const Options& options) {
    Random::Seed(1);
    Window window("Mirefold", pictureWidth, pictureHeight);
    const SystemClock clock;
    std::optional<Mirefold::Game> game(std::in_place, LaunchFor(options), clock);
    Audio::UseDevice();
    std::atomic<int> frames = 0;
    Application::On(FramePhase::End).Subscribe(nullptr, [&] { ++frames; });

    std::array<double, 4> figures{};
    // Loading, looking, minimising and then looking again, in seconds.
    const std::array<double, 4> stretches =
        options.once ? std::array{1.0, 0.5, 0.2, 0.5} : std::array{3.0, 2.0, 1.0, 5.0};
    std::thread watcher([&] {
        const auto sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
        sleep(stretches[0]);
        const int visibleStart = frames;
        sleep(stretches[1]);
        figures[0] = (frames - visibleStart) / stretches[1];

        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        sleep(stretches[2]);
        const int minimisedStart = frames;
        const double cpu = ProcessCpuSeconds();
        const auto threadsBefore = ThreadTicks();
        const auto start = Steady::now();
        sleep(stretches[3]);
        for (const auto& [name, ticks] : ThreadTicks()) {
            const long before = threadsBefore.contains(name) ? threadsBefore.at(name) : 0;
            if (ticks > before)
                fmt::print(stderr, "minimised, busy thread: {} {} ticks\n", name, ticks - before);
        }
        figures[1] = 100 * (ProcessCpuSeconds() - cpu) / std::chrono::duration<double>(Steady::now() - start).count();
        figures[2] = frames - minimisedStart;

        const int restoredStart = frames;
        const auto restored = Steady::now();
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        while (frames == restoredStart && Steady::now() - restored < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        figures[3] = Milliseconds(Steady::now() - restored);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window.Run();
    watcher.join();
    fmt::print("probe {} {} {} {}\n", figures[0], figures[1], figures[2], figures[3]);
    std::fflush(stdout);
    Application::Quit();
    std::_Exit(EXIT_SUCCESS);
}

/// Opens and closes one screen again and again, and tells which steps of its heaviest frames took the time.
void RepeatOpening(TimedPlay& bench, const Options& options) {
    std::array<Steady::time_point, static_cast<std::size_t>(FramePhase::End) + 1> ends;
    const Tracked timer;
    for (std::size_t phase = 0; phase < ends.size(); ++phase)
        Application::On(static_cast<FramePhase>(phase)).Subscribe(&timer, [&ends, phase] {
            ends[phase] = Steady::now();
        });
    for (int i = 0; i < options.frames; ++i) {
        const auto frames = bench.Tap(options.openOnly);
        fmt::print("{}: heaviest frame {:.2f} ms\n", OpenScreens(), Heaviest(frames));
        bench.CloseScreens();
    }
    for (int i = 0; i < 3; ++i) {
        const auto start = Steady::now();
        Frame frame = bench.RunFrame();
        std::string steps;
        auto last = start;
        for (std::size_t phase = 0; phase < ends.size(); ++phase) {
            steps += fmt::format(" {}:{:.2f}", phase, Milliseconds(ends[phase] - last));
            last = ends[phase];
        }
        fmt::print("a still frame {:.2f} ms:{}\n", frame.Own(), steps);
    }
    for (int i = 0; i < 3; ++i) {
        bench.CloseScreens();
        std::vector<Frame> frames;
        const auto found = Sight().Find(options.openOnly);
        const Vector2 point = Sight::Flip(*found.front().reach);
        Input::FingerDown(Input::MouseFinger, point);
        bench.RunFrame();
        Input::FingerUp(Input::MouseFinger, point);
        const auto start = Steady::now();
        const Frame frame = bench.RunFrame();
        std::string steps;
        auto last = start;
        for (std::size_t phase = 0; phase < ends.size(); ++phase) {
            steps += fmt::format(" {}:{:.2f}", phase, Milliseconds(ends[phase] - last));
            last = ends[phase];
        }
        fmt::print("the opening frame {:.2f} ms, draw list {:.2f}:{}\n", frame.Own(), frame.drawList, steps);
        for (int settle = 0; settle < 60; ++settle)
            bench.RunFrame();
    }
    // Then a long stay, for a profiler to see a steady frame under the screen.
    for (int i = 0; i < 100 * options.frames; ++i)
        bench.RunFrame();
}

void TraceTowerAllocations(TimedPlay& bench, const Options& options) {
    bench.CloseScreens();
    for (int i = 0; i < 120; ++i)
        bench.RunFrame();
    Bench::TraceAllocations(true);
    for (int i = 0; i < options.frames; ++i)
        bench.RunFrame();
    Bench::TraceAllocations(false);
    fmt::print("allocations in {} frames of the tower, by where they were asked for:\n{}", options.frames,
               Bench::TracedAllocations());
}

void MeasureAll(TimedPlay& bench, const Options& options) {
    bench.CloseScreens();
    MeasureScene(bench, "tower", options.frames, true);
    bench.CloseScreens();
    MeasureStillFrames(bench, options.frames / 4);
    bench.Tap("Bar/Store");
    MeasureScene(bench, "under the shop", options.frames, false);
    bench.CloseScreens();
    bench.Tap("Bar/Cards");
    MeasureScene(bench, "under the card collection", options.frames, false);
    bench.CloseScreens();
    MeasureWholeFrames(bench, options.frames / 4);
    MeasureOpenings(bench);
    MeasureSoak(bench, options);
}

int Measure(Options options) {
    std::optional<std::filesystem::path> scratch;
    if (options.dataFolder.empty()) {
        std::string path = std::filesystem::temp_directory_path() / "mirefold-bench-XXXXXX";
        if (!mkdtemp(path.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make " + path);
        scratch = options.dataFolder = path;
    }
    if (options.once) {
        options.frames = 30;
        options.repeats = 1;
        options.setupSeconds = 60;
        options.soakHours = 0.05;
        options.sceneChanges = 1;
    }

    fmt::print("mirefold-bench: {} frames a scene, {} starts\n", options.frames, options.repeats);
    {
        const pid_t child = fork();
        if (child == 0) {
            // The game runs once a process, so the measurements in play run in a child of their own.
            ManualClock clock;
            Random::Seed(1);
            Mirefold::LaunchOptions launch = LaunchFor(options);
            launch.grants = {{"SoftCurrency", 1e60}, {"HardCurrency", 1e5}};
            std::optional<Mirefold::Game> game(std::in_place, launch, clock);
            Player player(clock);
            TimedPlay bench(clock, player);
            SetUpLateGame(bench, options);
            fmt::print("| {:<58} | {:<44} | {:<24} |\n|{:-<60}|{:-<46}|{:-<26}|\n", "figure", "measured", "reach", "",
                       "", "");
            if (options.traceAllocations)
                TraceTowerAllocations(bench, options);
            else if (options.openOnly.empty())
                MeasureAll(bench, options);
            if (!options.openOnly.empty())
                RepeatOpening(bench, options);
            std::fflush(stdout);
            Application::Quit();
            game.reset();
            std::_Exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the measurements in play failed");
    }
    if (options.openOnly.empty() && !options.traceAllocations) {
        MeasureStarts(options);
        MeasureDeliveredLists(options);
    }
    if (scratch)
        std::filesystem::remove_all(*scratch);
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv) {
    setenv("TZ", "UTC", false);
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    CLI::App parser("Measures what Mirefold costs to run, in a late game.", "mirefold-bench");
    parser.add_option("--data-dir", options.dataFolder, "Plays here; without it, in a fresh folder");
    parser.add_flag("--once", options.once, "Runs each part briefly, to show that it works");
    parser.add_option("--frames", options.frames, "Frames measured in each scene");
    parser.add_option("--repeats", options.repeats, "Starts of each kind");
    parser.add_option("--soak-hours", options.soakHours, "Game time over which memory is watched");
    parser.add_option("--open-only", options.openOnly, "For profiling: opens this button's screen, --frames times");
    parser.add_flag("--delivered-lists", options.deliveredLists,
                    "Measures only the starts with long delivered lists, on --data-dir's late game");
    parser.add_flag("--trace-allocations", options.traceAllocations, "Prints where the tower's frames allocate");
    parser.add_option("--probe", options.probe)->group("");
    parser.add_option("--since", options.since)->group("");
    try {
        parser.parse(argc, argv);
        if (options.probe == "window")
            return ProbeWindow(options);
        if (options.probe == "tower")
            return ProbeTower(options);
        if (options.probe == "loop")
            return ProbeLoop(options);
        if (options.deliveredLists && !options.dataFolder.empty()) {
            MeasureDeliveredLists(options);
            return EXIT_SUCCESS;
        }
        return Measure(options);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirefold-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
