/*
 * Turns log calls into single bracketed lines for `Diagnostics::Write`. The class in a line is cut
 * out of the caller's function signature, with the file name as the fallback. Exceptions show
 * their type instead of a calling class.
 */
#include "framework/core/log/Log.h"

#include "engine/core/Diagnostics.h"

#include <filesystem>

namespace com::Ostavel {
namespace {

/// "void a::B<T>::Run(int)::<lambda()> [with T = C]" gives "a::B::Run".
std::string QualifiedName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (const char c : signature) {
        // Stopping at `::operator` keeps the symbol of an `operator<` from being counted as an
        // opening bracket.
        if (depth == 0 && (c == '(' || name.ends_with("::operator")))
            break;
        if (c == '<' || c == '>')
            depth += c == '<' ? 1 : -1;
        else if (depth == 0 && c == ' ')
            name.clear();
        else if (depth == 0)
            name += c;
    }
    return name;
}

/// A file's own helper functions go by the file's name, which is that of its class.
std::string CallingClass(const std::source_location& origin) {
    std::string name = QualifiedName(origin.function_name());
    const size_t member = name.rfind("::");
    name.erase(member == std::string::npos ? 0 : member);
    // Without a colon, `npos + 1` wraps to 0 and nothing is erased.
    name.erase(0, name.rfind(':') + 1);
    if (name.empty() || name == "{anonymous}")
        name = std::filesystem::path(origin.file_name()).stem();
    return name.empty() ? "NoClass" : name;
}

std::string Describe(const std::exception& exception) {
    return fmt::format("[EXCEPTION][{}] {}", Diagnostics::NameOf(typeid(exception)), exception.what());
}

}

void Log::Write(std::string_view level, const Line& line) {
    Diagnostics::Write(fmt::format("[{}][{}] {}", level, CallingClass(line.origin), line.text));
}

void Log::Exception(const std::exception& exception) {
    Diagnostics::Write(Describe(exception));
}

void Log::Exception(const std::exception& exception, std::string_view context) {
    // This line's origin is this method, so it reads "[EVENT][Log]"; the exception and its context
    // follow on a second line.
    Event("Controlled exception");
    Diagnostics::Write(fmt::format("{} ({})", Describe(exception), context));
}

}
