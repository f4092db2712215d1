/*
 * Turns named commands with word arguments into calls on a Player, and makes the disk fail on
 * request. Check compares the number of words with the command's usage text, and Perform then runs
 * the action from the same table entry, which indexes its words without counting them again.
 * Faults inside the game, power cuts and faults from a preloaded library each keep their own state
 * between commands, so one command arms a failure and a later one reports and clears it. Whenever
 * a fault of the first or last kind is armed or cleared, WaitForDiskWhileFailing decides anew
 * whether the game waits for the disk.
 */
#include "Commands.h"

#include "Checks.h"
#include "SensiblePlayer.h"
#include "engine/core/Application.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/ServiceFaults.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace com::Ostavel::Drive {
namespace {

using Words = const std::vector<std::string>&;

// The action is a plain function pointer, so the lambdas in the table can capture nothing and get
// all they need from the player and the words.
struct Verb {
    std::string_view name;
    /// Also says how many arguments there are; those in brackets may be left out.
    std::string_view usage;
    void (*perform)(Player&, Words);
};

// Takes digits only, so a sign is refused and the result is never negative. Nine digits at most
// keep it within an int: 999999999 passes, 1000000000 is refused before stoi sees it.
int ParseCount(const std::string& word) {
    if (word.find_first_not_of("0123456789") != word.npos || word.size() > 9)
        throw std::runtime_error(word + " is not a count");
    return std::stoi(word);
}

// A disk that fails: one fault at a time, reported when it is mended or the run ends.

constexpr std::array operations{std::pair{"write", FileOperation::Write},    std::pair{"sync", FileOperation::Sync},
                                std::pair{"rename", FileOperation::Rename},  std::pair{"remove", FileOperation::Remove},
                                std::pair{"open", FileOperation::Open},      std::pair{"read", FileOperation::Read},
                                std::pair{"inspect", FileOperation::Inspect}};
constexpr std::array errors{std::pair{"ENOSPC", ENOSPC}, std::pair{"EIO", EIO}, std::pair{"EACCES", EACCES},
                            std::pair{"EROFS", EROFS}};

// Keeps the words as they were typed, for the report. The counts follow the order of the
// operations table, so an index into one is an index into the other.
struct DiskFault {
    std::string operation;
    int nth;
    std::string error;
    std::array<int, operations.size()> countsBefore;
};

// Holds a value exactly while a fault is armed, which also makes the game wait for the disk.
std::optional<DiskFault> diskFault;

// A disk that fails from outside the game: the fault library, when it is preloaded, is found by its functions' names.

using OutsideFolder = int (*)(const char* folder);
using OutsideStrike = int (*)(const char* plan, char* problem, std::size_t size);
using OutsideClear = int (*)(char* report, std::size_t size);

// Kept apart from diskFault because the two kinds of fault can be armed together and are cleared
// by different commands.
bool outsideArmed = false;

template <class Function>
Function Outside(const char* name) {
    // RTLD_DEFAULT searches the libraries already loaded into the process, so a missing library
    // gives null here and each caller decides whether that matters.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Works for both tables of names. An unknown word lists the choices, as in "ENOENT is not an
// error: ENOSPC, EIO, EACCES, EROFS".
template <class Table>
auto Lookup(const Table& table, const std::string& word, std::string_view what) {
    for (const auto& [name, value] : table)
        if (word == name)
            return value;
    std::string names;
    for (const auto& [name, value] : table)
        names += std::string(names.empty() ? "" : ", ") + name;
    throw std::runtime_error(fmt::format("{} is not {}: {}", word, what, names));
}

void FailDisk(Words w) {
    // The usage text in the table only bounds the number of words for all forms of the command
    // together, so the exact form is checked here.
    if (w.size() < 4 || w.size() > 5 || (w.size() == 5 && w[4] != "once"))
        throw std::runtime_error(
            "usage: disk fail write|sync|rename|remove|open|read|inspect N ENOSPC|EIO|EACCES|EROFS [once]");
    if (diskFault)
        throw std::runtime_error("the disk already fails; \"disk ok\" mends it");
    // All words are parsed before anything is armed, so a mistake in one of them leaves the disk
    // as it was.
    const FileOperation operation = Lookup(operations, w[1], "an operation");
    const int error = Lookup(errors, w[3], "an error");
    const int nth = ParseCount(w[2]);
    if (nth < 1)
        throw std::runtime_error("the first operation is 1");
    // The counts run on from before the fault, so they are noted now and subtracted in MendDisk.
    DiskFault fault{w[1], nth, w[3], {}};
    for (std::size_t kind = 0; kind < operations.size(); ++kind)
        fault.countsBefore[kind] = Files::OperationCount(operations[kind].second);
    // A simulated run skips the waits for the disk, and a sync that never runs cannot fail.
    Files::FailOperation(operation, nth, error, w.size() == 5);
    // Has to be set before the call below, which looks at it to decide whether the game waits for
    // the disk.
    diskFault = std::move(fault);
    WaitForDiskWhileFailing();
}

// A power cut: armed for the Nth operation that changes the disk or waits for it, and reported as it strikes, or
// when the run ends without it.

struct ArmedCut {
    int nth;
    int operationsBefore;
};

std::optional<ArmedCut> armedCut;
bool watching = false;

// Opening, reading and inspecting are left out, so they do not add to the number of operations
// reported for a cut that never came.
constexpr std::array changing{FileOperation::Write, FileOperation::Sync, FileOperation::Rename, FileOperation::Remove};

int ChangingOperations() {
    int count = 0;
    for (const FileOperation operation : changing)
        count += Files::OperationCount(operation);
    return count;
}

/// Ends the run at once, as the power going would: no quit, no save.
[[noreturn]] void EndByCut(const std::string& report) {
    fmt::print("{}\n", report);
    std::fflush(stdout);
    // _Exit runs no exit handlers or static destructors and need not flush streams, which is why
    // the report is flushed first. The status is success because a cut that was asked for is an
    // expected end.
    std::_Exit(EXIT_SUCCESS);
}

void Watch(std::uint64_t seed) {
    // The local services stand for servers, whose disks a cut of the player's power leaves alone.
    Files::SimulatePowerCuts(DataFolder::Path(), seed, {"services"});
    // Set only once the simulation has started, so if that throws, the disk does not count as
    // watched.
    watching = true;
}

void WatchDisk(Words w) {
    if (w.size() > 2)
        throw std::runtime_error("usage: disk watch [SEED]");
    if (watching)
        throw std::runtime_error("the disk is already watched");
    Watch(static_cast<std::uint64_t>(w.size() == 2 ? ParseCount(w[1]) : 1));
}

void ArmCut(Words w) {
    if (w.size() < 2 || w.size() > 3)
        throw std::runtime_error("usage: disk cut N [SEED]");
    if (armedCut)
        throw std::runtime_error("a power cut is already armed");
    const int nth = ParseCount(w[1]);
    if (nth < 1)
        throw std::runtime_error("the first operation is 1");
    // A cut needs a watched disk, so it starts the watch itself, with seed 1 when none is given.
    // An earlier "disk watch" is kept as it is.
    if (!watching)
        Watch(static_cast<std::uint64_t>(w.size() == 3 ? ParseCount(w[2]) : 1));
    else if (w.size() == 3)
        throw std::runtime_error("the disk is watched already, with the seed that \"disk watch\" gave");
    armedCut = ArmedCut{nth, ChangingOperations()};
    // The callback runs long after this function has returned, so it holds its own copy of the
    // number. It does not return, as EndByCut ends the process.
    Files::CutPowerAfter(nth, [nth](const std::string& what) {
        EndByCut(fmt::format("disk: the power was cut after operation {} ({}), which ends this run", nth, what));
    });
}

void ReportCutNeverReached() {
    // A watch is stopped even when no cut was armed, so that a later "disk watch" or "disk cut"
    // can start afresh.
    if (watching)
        Files::StopSimulatingPowerCuts();
    watching = false;
    if (!armedCut)
        return;
    // With 20 changing operations before arming and 26 now, this reports 6.
    fmt::print("disk: the power cut was never reached: {} operations ran while it was armed\n",
               ChangingOperations() - armedCut->operationsBefore);
    armedCut.reset();
}

/// A folder holding a file, where a save of the game already open lies: the save moved aside to "NAME.aside", which
/// nothing of the game reads, so that the game cannot write it from now on.
void PlaceObstacle(Words w) {
    if (!Files::IsPlainName(w[0]))
        throw std::runtime_error(w[0] + " is no plain name in the data folder");
    const std::filesystem::path place = DataFolder::Path() / w[0];
    std::filesystem::path aside = place;
    aside += ".aside";
    // Checked before anything moves, since a rename on POSIX replaces an existing file.
    // symlink_status does not follow links, so a link that leads nowhere counts as present too.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside)))
        throw std::runtime_error(aside.string() + " is there already");
    if (std::filesystem::exists(std::filesystem::symlink_status(place)))
        std::filesystem::rename(place, aside);
    std::filesystem::create_directory(place);
    // The file keeps the folder from being empty, so neither a rename over it nor a plain remove
    // can take its place. The temporary stream closes at the end of this statement, before the
    // check below.
    std::ofstream(place / "not ours") << "kept";
    if (!std::filesystem::is_regular_file(place / "not ours"))
        throw std::runtime_error("cannot put a folder holding a file at " + place.string());
}

// The usage text is read by Check as well as by people: one space between arguments, none inside
// one, and brackets around those that may be left out. The actions rely on it when they index
// their words.
constexpr Verb verbs[] = {
    {"wait", "SECONDS", [](Player& p, Words w) { p.Wait(ParseSeconds(w[0])); }},
    {"until", "TARGET [SECONDS]",
     [](Player& p, Words w) { p.Until(w[0], w.size() > 1 ? ParseSeconds(w[1]) : Player::Patience); }},
    {"expect", "TARGET [TEXT]",
     [](Player& p, Words w) { w.size() > 1 ? p.Expect(w[0], Unquoted(w[1])) : p.Expect(w[0]); }},
    {"absent", "TARGET", [](Player& p, Words w) { p.Absent(w[0]); }},
    {"tap", "TARGET", [](Player& p, Words w) { p.Tap(w[0]); }},
    {"hold", "TARGET SECONDS", [](Player& p, Words w) { p.Hold(w[0], ParseSeconds(w[1])); }},
    {"drag", "X,Y X,Y SECONDS", [](Player& p, Words w) { p.Drag(w[0], w[1], ParseSeconds(w[2])); }},
    {"back", "", [](Player& p, Words) { p.Back(); }},
    {"away", "SECONDS", [](Player& p, Words w) { p.Away(ParseSeconds(w[0])); }},
    {"link", "URL", [](Player& p, Words w) { p.OpenLink(Unquoted(w[0])); }},
    {"service", "NAME FAULT|ok", [](Player&, Words w) { ServiceFaults::Set(w[0], w[1]); }},
    {"disk", "fail|ok|cut|watch [OPERATION|N|SEED] [N|SEED] [ERROR] [once]",
     [](Player&, Words w) {
         if (w[0] == "fail")
             return FailDisk(w);
         if (w[0] == "cut")
             return ArmCut(w);
         if (w[0] == "watch")
             return WatchDisk(w);
         if (w[0] != "ok" || w.size() > 1)
             throw std::runtime_error(
                 "usage: disk ok, disk fail OPERATION N ERROR [once], disk watch [SEED], or disk cut N [SEED]");
         MendDisk();
     }},
    {"outside", "CALL|clear [NAME] [N] [FAULT] [BYTES] [once]",
     [](Player&, Words w) {
         if (w[0] != "clear") {
             std::string plan;
             for (const std::string& word : w)
                 plan += (plan.empty() ? "" : " ") + word;
             return StrikeOutside(plan);
         }
         if (w.size() > 1)
             throw std::runtime_error(
                 "usage: outside clear, or outside CALL NAME [N] ERROR|short BYTES|size BYTES [once]");
         ClearOutside();
     }},
    {"obstacle", "NAME", [](Player&, Words w) { PlaceObstacle(w); }},
    {"cut", "",
     [](Player&, Words) {
         const bool watched = Files::CutPower();
         armedCut.reset();
         watching = false;
         EndByCut(watched ? "disk: the power was cut, which ends this run"
                          : "disk: the power was cut with nothing watched, which ends this run as a kill");
     }},
    {"steps", "FIRST LAST", [](Player& p, Words w) { p.ExpectSteps(ParseCount(w[0]), ParseCount(w[1])); }},
    {"look", "", [](Player& p, Words) { fmt::print("{}", p.Look()); }},
    {"shot", "FILE.png", [](Player& p, Words w) { p.Shot(Unquoted(w[0])); }},
    {"monkey", "STEPS [faults]",
     [](Player& p, Words w) {
         if (w.size() > 1 && w[1] != "faults")
             throw std::runtime_error(w[1] + " is not \"faults\"");
         p.Monkey(ParseCount(w[0]), w.size() > 1);
     }},
    {"home", "", [](Player& p, Words) { ReturnToTower(p); }},
    {"level", "", [](Player& p, Words) { BuyLevel(p); }},
    {"balances", "", [](Player& p, Words) { CheckCounters(p); }},
    {"play", "SECONDS [EVERY] [videos] [purchases]",
     [](Player& p, Words w) {
         SensiblePlayer::Habits habits;
         // The habits are taken off the end, and the first word always stays as the duration.
         // "play 60 5 videos" leaves 2 numbers, so EVERY is 5; "play 60 videos" leaves 1, so it is
         // 0.
         std::size_t numbers = w.size();
         for (; numbers > 1 && (w[numbers - 1] == "videos" || w[numbers - 1] == "purchases"); --numbers)
             (w[numbers - 1] == "videos" ? habits.videos : habits.purchases) = true;
         if (numbers > 2)
             throw std::runtime_error(w[2] + " is not \"videos\" or \"purchases\"");
         SensiblePlayer(p, habits).Play(ParseSeconds(w[0]), numbers > 1 ? ParseSeconds(w[1]) : 0);
     }},
    {"quit", "", [](Player&, Words) { Application::Quit(); }},
    // The run ends here, and the program leaves out the quit.
    {"kill", "", [](Player&, Words) {}},
};

const Verb& VerbOf(const Command& command) {
    const auto* verb = std::ranges::find(verbs, command.name, &Verb::name);
    if (verb == std::end(verbs))
        throw std::runtime_error(fmt::format("{}\n  unknown command; there are:\n{}", command.source, CommandHelp()));
    return *verb;
}

}

void MendDisk() {
    // Comes before the early return, so an armed cut is reported and the watch stopped even when
    // no disk fault is set.
    ReportCutNeverReached();
    if (!diskFault)
        return;
    Files::ClearFaults();
    std::string counts;
    int reached = 0;
    for (std::size_t kind = 0; kind < operations.size(); ++kind) {
        const int count = Files::OperationCount(operations[kind].second) - diskFault->countsBefore[kind];
        if (operations[kind].first == diskFault->operation)
            reached = count;
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", count, operations[kind].first);
    }
    // With 7 writes before arming and 12 now, 5 ran under the fault: "write 3" was struck, "write
    // 6" was never reached.
    if (reached >= diskFault->nth)
        fmt::print("disk: the fault struck {} {} ({}); {} of that kind ran while it was armed, and of each: {}\n",
                   diskFault->operation, diskFault->nth, diskFault->error, reached, counts);
    else
        fmt::print("disk: the fault was never reached: {} of that kind ran while it was armed, and of each: {}\n",
                   reached, counts);
    // Cleared before the call below, which would otherwise still find a fault armed.
    diskFault.reset();
    // Back to the simulated run's way, which skips the waits.
    WaitForDiskWhileFailing();
}

void WaitForDiskWhileFailing() {
    // Either fault is enough, so mending one while the other is still armed keeps the waits on.
    Files::SetDurable(diskFault.has_value() || outsideArmed);
}

void PrepareOutside(const std::filesystem::path& folder, const std::string& plan) {
    const auto name = Outside<OutsideFolder>("mirefold_outside_folder");
    if (!name) {
        // Without a plan the library is optional, and an ordinary run goes on without it.
        if (!plan.empty())
            throw std::runtime_error("--outside needs the outside fault library preloaded (LD_PRELOAD)");
        return;
    }
    const int armed = name(folder.c_str());
    if (armed < 0)
        throw std::system_error(errno, std::generic_category(),
                                "the outside fault library cannot find " + folder.string());
    // A positive answer means faults are armed already, before any command has run, and
    // ClearOutside will then report them.
    outsideArmed = armed > 0;
    if (!plan.empty())
        StrikeOutside(plan);
}

void StrikeOutside(const std::string& plan) {
    const auto strike = Outside<OutsideStrike>("mirefold_outside_strike");
    if (!strike)
        throw std::runtime_error("the outside fault library is not preloaded (LD_PRELOAD), so nothing would fail");
    // Zeroed, so that it reads as an empty string if the library refuses a plan without giving a
    // reason.
    std::array<char, 512> problem{};
    if (strike(plan.c_str(), problem.data(), problem.size()) != 0)
        throw std::runtime_error(fmt::format("outside: {}", problem.data()));
    outsideArmed = true;
    WaitForDiskWhileFailing();
}

void ClearOutside() {
    const auto clear = Outside<OutsideClear>("mirefold_outside_clear");
    // Does nothing when no outside fault is armed, so it can be called at any time and prints a
    // report once for each arming.
    if (!clear || !outsideArmed)
        return;
    std::array<char, 8192> report{};
    clear(report.data(), report.size());
    fmt::print("{}", report.data());
    std::fflush(stdout);
    outsideArmed = false;
    WaitForDiskWhileFailing();
}

void Check(const Command& command) {
    const Verb& verb = VerbOf(command);
    // Spaces separate the arguments, so there is one more argument than spaces, and each bracket
    // makes one optional. "TARGET [SECONDS]" gives at most 2 and at least 1; "X,Y X,Y SECONDS"
    // gives exactly 3.
    const auto most = verb.usage.empty() ? 0 : std::ranges::count(verb.usage, ' ') + 1;
    const auto least = most - std::ranges::count(verb.usage, '[');
    if (std::ssize(command.arguments) < least || std::ssize(command.arguments) > most)
        throw std::runtime_error(fmt::format("{}\n  usage: {} {}", command.source, verb.name, verb.usage));
}

void Perform(const Command& command, Player& player) {
    // Counts nothing itself, so Check must have accepted the command first; otherwise an action
    // could index a word that is not there.
    VerbOf(command).perform(player, command.arguments);
}

std::string CommandHelp() {
    std::string help;
    for (const Verb& verb : verbs)
        help += fmt::format("  {} {}\n", verb.name, verb.usage);
    // These three have no entry in the table, so VerbOf would refuse them, and their help has to
    // be kept up by hand.
    return help + "  include FILE\n  launch OPTIONS\n  restart [OPTIONS]\n";
}

}
