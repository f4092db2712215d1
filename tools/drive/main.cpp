// mirefold-drive: plays a script against the whole game, with no window and on a virtual clock.
#include "Commands.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/GameFailure.h"
#include "engine/core/Random.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

using namespace com::Ostavel;
using namespace com::Ostavel::Drive;

namespace {

struct Options {
    Mirefold::LaunchOptions launch;
    std::uint64_t seed = 1;
    std::string date;
    std::string after = "0";
    std::string recording;
    std::string outside;
    std::string script;
};

/// Options that come later replace earlier ones.
Options ParseOptions(std::vector<std::string> words) {
    Options options;
    CLI::App parser("Plays Mirefold from a script, without a window.", "mirefold-drive");
    parser.option_defaults()->take_last();
    options.launch.AddTo(parser);
    parser.get_option("--size")->description("The size of the pictures in pixels (default: 540x960)");
    parser.add_option("--seed", options.seed, "The same seed gives the same run");
    parser.add_option("--date", options.date, "When the run starts, as 2027-01-15T09:00:00Z");
    parser.add_option("--after", options.after, "For a restart: how long after the last run it starts, as 3h");
    parser.add_option("--record", options.recording, "Writes what a player would hear to this WAV file");
    parser.add_option("--outside", options.outside,
                      "Faults of the preloaded outside fault library, armed as the game starts (docs/driver.md)");
    parser.add_option("SCRIPT", options.script, "A file of commands, or - for standard input")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    parser.footer("Without --data-dir the game plays in a fresh folder that is removed afterwards.\n\nCommands:\n" +
                  CommandHelp());
    try {
        std::ranges::reverse(words);
        parser.parse(words);
    } catch (const CLI::Success& request) {
        std::exit(parser.exit(request));
    }
    return options;
}

double ParseDate(const std::string& date) {
    std::tm parts{};
    const char* end = strptime(date.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    if (!end || *end)
        throw std::runtime_error(date + " is not a date such as 2027-01-15T09:00:00Z");
    return static_cast<double>(timegm(&parts));
}

std::vector<Run> LoadScript(const std::string& name) {
    std::ifstream file(name);
    if (name != "-" && !file)
        throw std::runtime_error("cannot read " + name);
    std::vector<Run> runs = ReadScript(name == "-" ? std::cin : file, name);
    for (const Run& run : runs)
        std::ranges::for_each(run.commands, Check);
    return runs;
}

void RecordSound(const std::string& file) {
    std::unique_ptr<AudioOutput> recording = AudioOutput::OpenRecording(file);
    if (!recording)
        throw std::runtime_error("cannot record to " + file);
    Audio::SetOutput(std::move(recording));
}

void RequireNoUncaughtError() {
    if (Diagnostics::UncaughtErrors() > 0)
        throw std::runtime_error("the game logged an uncaught error; see [ERROR][Uncaught] above");
}

/// Plays one run and ends the process. `date` is the wall clock, before and after.
[[noreturn]] void Play(const Run& run, const Options& options, double& date) {
    ManualClock clock(date);
    std::optional<Mirefold::Game> game;
    std::string_view doing = "starting the game";
    bool killed = !run.commands.empty() && run.commands.back().name == "kill";
    int status = EXIT_SUCCESS;
    try {
        Random::Seed(options.seed);
        PrepareOutside(options.launch.platform.dataFolder, options.outside);
        game.emplace(options.launch, clock);
        // The game's start makes a simulated run skip the waits for the disk.
        WaitForDiskWhileFailing();
        if (!options.recording.empty())
            RecordSound(options.recording);
        Player player(clock, options.seed);
        if (options.launch.width > 0)
            player.SetShotSize(options.launch.width, options.launch.height);
        try {
            player.Wait(Player::FrameTime);
            for (const Command& command : run.commands) {
                RequireNoUncaughtError();
                doing = command.source;
                Perform(command, player);
            }
        } catch (const GameEnded& end) {
            game->ThrowIfLoadingFailed();
            fmt::print("{}\n  {}, which ends this run\n", doing, end.what());
            killed = !Application::IsPaused();
        }
        RequireNoUncaughtError();
        doing = "closing the game";
        if (!killed) {
            Application::Quit();
            game.reset();
        }
        RequireNoUncaughtError();
        // What the game would show in its message box; the run fails, as a start that fails does.
        if (!GameFailure::Reason().empty())
            throw std::runtime_error("the game stopped: " + GameFailure::Reason());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n  {}\n", doing, error.what());
        status = EXIT_FAILURE;
    }
    // A disk left failing fails the quit's saves too, and is reported once they have been tried.
    MendDisk();
    ClearOutside();
    date = clock.UnixTime();
    if (game)
        std::_Exit(status);
    std::exit(status);
}

/// Each run is a process of its own, as it is for a player: nothing but the data folder carries over.
bool PlayInChild(const Run& run, const Options& options, double& date) {
    void* shared = mmap(nullptr, sizeof date, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    double& sharedDate = *static_cast<double*>(shared) = date;
    const pid_t child = fork();
    if (child == 0)
        Play(run, options, sharedDate);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the game");
    if (WIFSIGNALED(status))
        fmt::print(stderr, "the game crashed: {}\n", strsignal(WTERMSIG(status)));
    date = sharedDate;
    munmap(shared, sizeof date);
    return status == 0;
}

/// A data folder that lasts as long as the script.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(_path.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "mirefold-drive-XXXXXX";
};

bool PlayScript(const std::vector<std::string>& arguments) {
    const std::vector<Run> runs = LoadScript(ParseOptions(arguments).script);
    const ScratchFolder scratch;
    double date = ManualClock::DefaultDate;
    std::string firstDate;
    for (const Run& run : runs) {
        std::vector<std::string> words = arguments;
        words.insert(words.end(), run.options.begin(), run.options.end());
        Options options = ParseOptions(words);
        options.launch.platform.simulated = true;
        if (options.launch.platform.dataFolder.empty())
            options.launch.platform.dataFolder = scratch.Path();

        // A restart goes on from where the last run ended, unless it names another date than the script began with.
        const bool isFirst = &run == &runs.front();
        if (options.date != firstDate)
            date = ParseDate(options.date);
        if (isFirst)
            firstDate = options.date;
        date += ParseSeconds(options.after);
        if (!PlayInChild(run, options, date))
            return false;
    }
    return true;
}

}

int main(int argc, char** argv) {
    // Local midnights decide when days turn, and a run must not depend on where it is played.
    setenv("TZ", "UTC", false);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return PlayScript({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirefold-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
