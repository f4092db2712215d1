#include "support/TemporaryFolder.h"

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace com::Ostavel::Mirefold {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Answer {
    int status = -1;
    /// Standard output and error together, as a terminal shows them.
    std::string said;
};

/// Runs a command in the shell, as a player types it.
Answer Run(const std::string& command) {
    Answer answer;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return answer;
    std::array<char, 4096> chunk{};
    while (const size_t got = fread(chunk.data(), 1, chunk.size(), pipe))
        answer.said.append(chunk.data(), got);
    const int status = pclose(pipe);
    answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answer;
}

/// The game itself, built beside this test. A start that the options let through would open a window, so none of these
/// may get that far: the limit ends it.
Answer Game(const std::string& options) {
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mirefold";
    return Run("SDL_VIDEODRIVER=dummy timeout 20 " + game.string() + " " + options);
}

TEST(Options, TheHelpSaysWhatTheWindowsSizeIsAndWhatItIsByDefault) {
    const Answer help = Game("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.said, HasSubstr("The window's size in pixels (default: 540x960, or less on a low display)"));
    EXPECT_THAT(help.said, Not(HasSubstr("picture")));
}

// A word that the game does not take is refused, and the refusal says where to read what it takes. Before, a word after
// --version was taken silently, and a mistake was said without a word of --help.
TEST(Options, AStrayWordOrAnUnknownOptionIsRefusedPointingToTheHelp) {
    for (const char* mistake :
         {"--version extra", "extra --version", "--tall", "--size 720", "--size 720x1280 extra", "--grant Coins"}) {
        SCOPED_TRACE(mistake);
        const Answer answer = Game(mistake);
        EXPECT_NE(answer.status, 0);
        EXPECT_THAT(answer.said, testing::StartsWith("mirefold: "));
        EXPECT_THAT(answer.said, HasSubstr("--help"));
        EXPECT_THAT(answer.said, Not(testing::ContainsRegex("^0\\.1")));
    }
}

TEST(Options, TheVersionNamesTheBuild) {
    const Answer version = Game("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.said, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+ \\((sources )?[0-9a-f]{7,}\\)\n"));
}

/// What the build's script calls a build of these sources.
std::string BuildName(const std::filesystem::path& sources) {
    const TemporaryFolder out("build-name");
    const Answer answer =
        Run(fmt::format("'{}' -DSOURCE='{}' -DVERSION=0.1.0 -DOUTPUT='{}' -P '{}'", MIREFOLD_CMAKE, sources.string(),
                        (out / "BuildName.h").string(), MIREFOLD_SOURCE_DIR "/cmake/BuildName.cmake"));
    EXPECT_EQ(answer.status, 0) << answer.said;
    std::ifstream header(out / "BuildName.h");
    const std::string text{std::istreambuf_iterator<char>(header), {}};
    const size_t start = text.find("MIREFOLD_BUILD_NAME \"");
    return start == std::string::npos ? text : text.substr(start + 21, text.rfind('"') - start - 21);
}

// Sources unpacked from an archive, or built where there is no git, have no commit to name. Before, such a build said
// "0.1.0" alone, like every other build of that version.
TEST(Options, ABuildOfSourcesThatAreNoCheckoutIsNamedByWhatTheyHold) {
    const TemporaryFolder sources("sources");
    const auto write = [&](const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories((sources / file).parent_path());
        std::ofstream(sources / file) << text;
    };
    write("CMakeLists.txt", "project(Mirefold VERSION 0.1.0)\n");
    write("src/app/main.cpp", "int main() {}\n");
    write("content/Texts.texts.yaml", "Hello: {en: Hello}\n");
    const std::string name = BuildName(sources);
    EXPECT_THAT(name, testing::MatchesRegex("0\\.1\\.0 \\(sources [0-9a-f]{8}\\)"));
    EXPECT_EQ(BuildName(sources), name);

    write("content/Texts.texts.yaml", "Hello: {en: Hi}\n");
    EXPECT_NE(BuildName(sources), name);
    // What an editor keeps beside an open file, and what the game is not built from, do not count.
    const std::string edited = BuildName(sources);
    write("content/.Texts.texts.yaml.swp", "open");
    write("docs/notes.md", "notes");
    EXPECT_EQ(BuildName(sources), edited);
}

}
}
