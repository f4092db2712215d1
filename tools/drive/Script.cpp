/*
 * Reads a script into runs of commands, and parses the words those commands are made of.
 * ReadCommands first flattens the script, following includes by recursion, and ReadScript then
 * deals the flat list out to runs, so a `restart` in an included file acts as if it stood in the
 * including one. The first malformed line ends the reading through Refuse, which quotes its
 * source.
 */
#include "Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace com::Ostavel::Drive {
namespace {

// The main script has depth 0, so includes may nest 16 deep. The limit is what ends a cycle, and
// it refuses a longer honest chain too.
constexpr int deepestInclude = 16;
// The carriage return counts as blank, so that Windows line ends do not stick to the last word.
constexpr std::string_view blanks = " \t\r";

[[noreturn]] void Refuse(std::string_view source, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}\n  {}", source, problem));
}

// A `#` starts a comment only where a word would begin: `a#b` is one word, and a quotation may
// contain it.
std::vector<std::string> SplitWords(std::string_view line, std::string_view source) {
    std::vector<std::string> words;
    for (size_t at = 0; (at = line.find_first_not_of(blanks, at)) != line.npos && line[at] != '#';) {
        size_t end = line.find_first_of(blanks, at);
        if (line[at] == '"') {
            end = line.find('"', at + 1);
            // The test sees the position before the increment, which then takes the closing quote
            // into the word.
            if (end++ == line.npos)
                Refuse(source, "a quotation is not closed");
        }
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

void ReadCommands(std::istream& text, const std::filesystem::path& file, int depth, std::vector<Command>& commands) {
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string source = fmt::format("{}:{}: {}", file.string(), number, line);
        const std::vector<std::string> words = SplitWords(line, source);
        if (words.empty())
            continue;
        if (words[0] != "include") {
            commands.push_back({words[0], {words.begin() + 1, words.end()}, source});
            continue;
        }
        if (words.size() != 2)
            Refuse(source, "usage: include FILE");
        if (depth == deepestInclude)
            Refuse(source, "the script includes itself");
        // The path is relative to the folder of the including file, not to the working folder.
        const std::filesystem::path included = file.parent_path() / Unquoted(words[1]);
        std::ifstream stream(included);
        if (!stream)
            Refuse(source, "cannot read " + included.string());
        ReadCommands(stream, included, depth + 1, commands);
    }
}

bool HasEnded(const Run& run) {
    return !run.commands.empty() && (run.commands.back().name == "quit" || run.commands.back().name == "kill");
}

}

std::vector<Run> ReadScript(std::istream& text, const std::filesystem::path& file) {
    std::vector<Command> commands;
    ReadCommands(text, file, 0, commands);

    // There is one run from the start, so even an empty script yields a run.
    std::vector<Run> runs(1);
    std::vector<std::string> lasting;
    for (Command& command : commands) {
        const auto addOptions = [&](std::vector<std::string>& options) {
            for (const std::string& word : command.arguments)
                options.push_back(Unquoted(word));
        };
        if (command.name == "launch") {
            if (runs.size() > 1 || !runs[0].commands.empty())
                Refuse(command.source, "launch must come before every other command");
            addOptions(lasting);
            runs[0].options = lasting;
        } else if (command.name == "restart") {
            // Options of `launch` last for every run, those of `restart` for its own only: `launch
            // a`, `restart b`, `restart c` give a, then a b, then a c.
            addOptions(runs.emplace_back(Run{lasting, {}}).options);
        } else if (HasEnded(runs.back())) {
            Refuse(command.source, "the game has ended; only restart can follow");
        } else {
            runs.back().commands.push_back(std::move(command));
        }
    }
    return runs;
}

std::string Unquoted(std::string_view word) {
    return std::string(word.size() >= 2 && word.front() == '"' ? word.substr(1, word.size() - 2) : word);
}

double ParseSeconds(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole rest must be a unit: "20m" gives 1200, but "1h30m" leaves "h30m" and is refused.
    const std::string_view unit = word.substr(end - word.data());
    const double seconds = unit.empty() || unit == "s" ? 1
                           : unit == "m"               ? 60
                           : unit == "h"               ? 3600
                           : unit == "d"               ? 86400
                                                       : 0;
    // from_chars also reads "inf" and "nan", hence the test for a finite number.
    if (error != std::errc() || seconds == 0 || !std::isfinite(number) || number < 0)
        throw std::runtime_error(fmt::format("{} is not a duration such as 1.5, 20m, 3h or 2d", word));
    return number * seconds;
}

}
