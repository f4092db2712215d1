#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace com::Ostavel::Drive {

/// One line of a script.
struct Command {
    std::string name;
    /// A word that stood in double quotes keeps them, because they tell a text from a path.
    std::vector<std::string> arguments;
    /// "file:line: the line as written", for messages.
    std::string source;
};

/// What happens between one start of the game and its end.
struct Run {
    std::vector<std::string> options;
    std::vector<Command> commands;
};

/// Reads a script, follows its `include` lines and splits it into runs at each `restart`.
/// Throws, naming the file and line, when it is malformed.
std::vector<Run> ReadScript(std::istream& text, const std::filesystem::path& file);

/// The word without its double quotes, if it has any.
std::string Unquoted(std::string_view word);
/// A number of seconds, or of minutes, hours or days when it ends in m, h or d. Throws for anything else.
double ParseSeconds(std::string_view word);

}
