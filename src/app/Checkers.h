#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace com::Ostavel::Mirefold {

/// Debug aids that say whether the game would accept a remote document, before it is published. They run in place of
/// the game, and touch neither the display nor the saves.
class Checkers {
public:
    /// Lets `parser` choose a check; this must outlive its parsing.
    void AddTo(CLI::App& parser);

    bool IsChosen() const { return _check != nullptr; }
    /// Prints the verdict, and gives false for a refusal. Throws when the file cannot be read.
    bool Run(std::ostream& output) const;

private:
    /// Gives what it read, or none; it may also refuse by throwing DataError.
    using Check = std::optional<std::string> (*)(std::string_view json);

    Check _check = nullptr;
    std::filesystem::path _file;
};

/// Logs what the consent service knows, asks it to update that, and logs its answer.
void LogConsentStatus();

}
