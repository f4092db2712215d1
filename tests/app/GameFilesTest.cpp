#include "app/GameFiles.h"
#include "app/GameFileList.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace com::Ostavel::Mirefold {
namespace {

using testing::HasSubstr;

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The game's own files as a build lays them out: content/ linked to the sources, which a developer edits, and the
/// rest written by the build.
class GameFileListTest : public testing::Test {
protected:
    GameFileListTest() {
        WriteFile(sources / "scenes/Boot.yaml", "Boot: {}\n");
        WriteFile(sources / "Texts.texts.yaml", "Hello: {en: Hello, es: Hola}\n");
        std::filesystem::create_directory_symlink(sources, folder / "content");
        WriteFile(folder / "fonts/Bold.otf", std::string(5000, 'f'));
        WriteFile(folder / "sound/effects/hit.ogg", "OggS and a little more");
        WriteFile(folder / "atlas/bakery.index", "");
    }

    GameFileList::Fault Check() const { return GameFileList::FirstNotWhole(folder); }
    /// One byte changed in place: the size stays.
    void Damage(const std::filesystem::path& file, size_t at) const {
        std::string bytes = ReadFile(folder / file);
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        WriteFile(folder / file, bytes);
    }

    const TemporaryFolder sources{"sources"};
    const TemporaryFolder folder{"game-files"};
};

TEST_F(GameFileListTest, ListsEachFileWithItsSizeAndChecksumAndTheLinkedContentByName) {
    GameFileList::Write(folder);
    const std::string list = ReadFile(folder / "files.list");
    EXPECT_THAT(list, testing::MatchesRegex("0 [0-9a-f]{16} atlas/bakery.index\n"
                                            "- - content/Texts.texts.yaml\n"
                                            "- - content/scenes/Boot.yaml\n"
                                            "5000 [0-9a-f]{16} fonts/Bold.otf\n"
                                            "22 [0-9a-f]{16} sound/effects/hit.ogg\n"));
    EXPECT_EQ(Check().what, "");

    // What the list leaves out: the test fixtures, the list itself and a content cache of before.
    WriteFile(folder / "fixtures/Fixture.yaml", "Fixture: {}\n");
    WriteFile(folder / "content.cache", "cache");
    GameFileList::Write(folder);
    EXPECT_EQ(ReadFile(folder / "files.list"), list);
}

// An editor keeps a file of its own beside one it has open, and removes it when it closes. Listed, its absence stopped
// every later start of the build as a file of the game's that was missing.
TEST_F(GameFileListTest, AnEditorsFilesAreNotListedSoThatTheirGoingStopsNoStart) {
    const std::filesystem::path swap = sources / "scenes/.Boot.yaml.swp";
    const std::filesystem::path lock = sources / ".#Texts.texts.yaml";
    const std::filesystem::path backups = folder / "sound/.backups/hit.ogg";
    for (const auto& file : {swap, lock, backups})
        WriteFile(file, "kept while open");
    GameFileList::Write(folder);
    EXPECT_THAT(ReadFile(folder / "files.list"), testing::Not(HasSubstr("/.")));
    for (const auto& file : {swap, lock, backups})
        std::filesystem::remove(file);
    EXPECT_EQ(Check().what, "");
}

// Before, only the sizes were listed, so a font or a sound damaged in place passed, and the terms showed garbled or the
// sound stayed silent with nothing said.
TEST_F(GameFileListTest, NamesTheFirstFileThatIsMissingOrNotAsItWasInstalled) {
    GameFileList::Write(folder);
    struct Case {
        const char* name;
        std::function<void()> harm;
        std::string fault;
        bool damaged;
    };
    const std::string bytes = ReadFile(folder / "fonts/Bold.otf");
    const Case cases[] = {
        {"a byte changed in place", [&] { Damage("fonts/Bold.otf", 4321); },
         "fonts/Bold.otf is not as it was installed", true},
        {"the first byte changed", [&] { Damage("sound/effects/hit.ogg", 0); },
         "sound/effects/hit.ogg is not as it was installed", true},
        {"shortened", [&] { std::filesystem::resize_file(folder / "fonts/Bold.otf", 4999); },
         "fonts/Bold.otf is not of the size it was installed with", true},
        {"gone", [&] { std::filesystem::remove(folder / "atlas/bakery.index"); }, "atlas/bakery.index is missing",
         false},
        {"a linked file gone", [&] { std::filesystem::remove(sources / "scenes/Boot.yaml"); },
         "content/scenes/Boot.yaml is missing", false},
        {"the list damaged", [&] { WriteFile(folder / "files.list", "5000 fonts/Bold.otf\n"); },
         "files.list is damaged", true},
        {"the list gone", [&] { std::filesystem::remove(folder / "files.list"); }, "files.list is missing", false},
    };
    for (const auto& [name, harm, fault, damaged] : cases) {
        SCOPED_TRACE(name);
        GameFileList::Write(folder);
        const std::string list = ReadFile(folder / "files.list");
        harm();
        const GameFileList::Fault found = Check();
        EXPECT_EQ(found.what, fault);
        EXPECT_EQ(found.damaged, damaged);

        // Made whole again.
        WriteFile(folder / "fonts/Bold.otf", bytes);
        WriteFile(folder / "sound/effects/hit.ogg", "OggS and a little more");
        WriteFile(folder / "atlas/bakery.index", "");
        WriteFile(sources / "scenes/Boot.yaml", "Boot: {}\n");
        WriteFile(folder / "files.list", list);
        EXPECT_EQ(Check().what, "");
    }
    // A linked file is the developer's to edit.
    WriteFile(sources / "scenes/Boot.yaml", "Boot: {changed: true}\n");
    EXPECT_EQ(Check().what, "");
}

TEST(GameFileChecksum, ChangesWithAnyByteAndWithTheLength) {
    std::string bytes(100, 'a');
    const std::uint64_t sum = GameFileList::Checksum(bytes);
    EXPECT_EQ(GameFileList::Checksum(bytes), sum);
    std::set<std::uint64_t> sums{sum};
    for (size_t at : {0, 1, 31, 32, 63, 64, 95, 96, 99}) {
        std::string changed = bytes;
        changed[at] = 'b';
        sums.insert(GameFileList::Checksum(changed));
    }
    for (size_t length : {0, 1, 3, 4, 7, 8, 31, 32, 33, 99})
        sums.insert(GameFileList::Checksum(std::string_view(bytes).substr(0, length)));
    EXPECT_EQ(sums.size(), 20);
}

// A read of a game's file that is interrupted at every try ends in a failure, as the file layer's reads do. Before,
// it was tried again for ever. A pipe stands for the file, whose read waits until a signal interrupts it.
TEST(GameFileChecksum, AReadInterruptedAtEveryTryFails) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder / "Bold.otf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Held open for writing, so that the reader opens it at once and then waits.
    const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    struct sigaction interrupt {};
    struct sigaction before {};
    interrupt.sa_handler = [](int) {};
    sigaction(SIGALRM, &interrupt, &before);
    const itimerval often{{0, 5000}, {0, 5000}};
    setitimer(ITIMER_REAL, &often, nullptr);
    try {
        GameFileList::FileChecksum(pipe);
        ADD_FAILURE() << "a read that never ends was taken for a whole file";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), EINTR);
        EXPECT_THAT(failure.what(), HasSubstr(pipe.string()));
    }
    const itimerval never{};
    setitimer(ITIMER_REAL, &never, nullptr);
    sigaction(SIGALRM, &before, nullptr);
    close(writer);
}

// A damaged texts file put its raw bytes into the message box.
TEST(GameFilesMessage, WritesOutEveryByteThatIsNotReadable) {
    const struct {
        std::string_view raw, readable;
    } cases[] = {
        {"plain words: 1, 2.", "plain words: 1, 2."},
        {"Termina en ¡ya! «sí» — …", "Termina en ¡ya! «sí» — …"},
        {"a texts file: \"\xff\xfe\" at 3", "a texts file: \"\\xff\\xfe\" at 3"},
        {"cut short \xc3", "cut short \\xc3"},
        {"too long \xc0\x80", "too long \\xc0\\x80"},
        {"a lone \x80 follower", "a lone \\x80 follower"},
        {std::string_view("nul \0 tab \t bell \a", 18), "nul \\x00 tab \\x09 bell \\x07"},
    };
    for (const auto& [raw, readable] : cases)
        EXPECT_EQ(GameFiles::Readable(raw), readable) << raw;
}

// A texts file whose first bytes make it read as another encoding was quoted whole, as one long word.
TEST(GameFilesMessage, SaysADamagedFilesMistakeInAFewLines) {
    std::string quoted;
    for (int i = 0; i < 1000; ++i)
        quoted += "瑴";
    const std::string said =
        GameFiles::Damaged(std::runtime_error("content/Texts.texts.yaml:1: expected a map, not \"" + quoted + "\""))
            .what();
    EXPECT_LT(said.size(), 600);
    EXPECT_THAT(said, HasSubstr("are damaged: content/Texts.texts.yaml:1: expected a map, not \"瑴瑴"));
    EXPECT_THAT(said, testing::EndsWith("…. Install the game again."));
    EXPECT_EQ(GameFiles::Readable(said), said);
}

}
}
