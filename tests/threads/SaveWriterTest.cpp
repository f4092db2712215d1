// The save writer under ThreadSanitizer: the main thread queues writes, reads files back, flushes and posts, while the
// worker replaces the files. Built from the few sources it needs (see CMakeLists.txt here), so that it stays quick.
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace com::Ostavel {
namespace {

TEST(SaveWriter, KeepsTheOrderOfWritesAndReportsEachOnTheMainThread) {
    const TemporaryFolder folder("threads");
    ManualClock clock;
    Application::Start(clock);

    constexpr int rounds = 300;
    int reported = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto file = folder / fmt::format("Record_{}.gd", round % 5);
        std::string contents(1000 + round, static_cast<char>('a' + round % 26));
        FileWriter::Enqueue([file, contents] { Files::Replace(file, contents); }, [&reported] { ++reported; });
        if (round % 7 == 0)
            Files::ReplaceAll({{folder / "Settings.gd", std::to_string(round)}, {folder / "Index.gd", "[]"}}, folder);
        if (round % 10 == 0) {
            FileWriter::Flush();
            EXPECT_EQ(Files::Read(file), contents);
        }
        clock.Advance(1.0 / 60);
        Application::RunFrame();
    }
    FileWriter::Flush();
    Application::RunFrame();
    EXPECT_EQ(reported, rounds);
    for (int last = rounds - 5; last < rounds; ++last)
        EXPECT_EQ(Files::Read(folder / fmt::format("Record_{}.gd", last % 5)).size(), 1000u + last);

    FileWriter::SetLockstep(true);
    FileWriter::Enqueue([file = folder / "Record_0.gd"] { Files::Replace(file, "now"); });
    EXPECT_EQ(Files::Read(folder / "Record_0.gd"), "now");
}

}
}
