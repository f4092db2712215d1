// The game keeps much of its state in statics, so every test gets a process of its own.
#include "engine/core/Diagnostics.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The frame loop logs an exception and goes on; in a test that is a failure.
class UncaughtErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(com::Ostavel::Diagnostics::TakeUncaughtErrors(), 0) << "see the [ERROR][Uncaught] lines above";
    }
};

int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

/// The tests that the filter selects. Only a run tells, so a child lists them.
std::vector<std::string> SelectedTests() {
    std::FILE* listing = std::tmpfile();
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(listing), STDOUT_FILENO);
        GTEST_FLAG_SET(list_tests, true);
        std::exit(RUN_ALL_TESTS());
    }
    WaitFor(child);
    std::rewind(listing);

    std::vector<std::string> tests;
    std::string suite;
    for (char line[4096]; std::fgets(line, sizeof line, listing);) {
        std::string name;
        std::istringstream(line) >> name;
        if (line[0] == ' ')
            tests.push_back(suite + name);
        else
            suite = name;
    }
    std::fclose(listing);
    return tests;
}

/// How a child says that its test skipped itself; a status of its own, as a skip passes in gtest's own count.
constexpr int skippedStatus = 77;

}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<UncaughtErrorCheck>().release());
    const std::vector<std::string> tests = GTEST_FLAG_GET(list_tests) ? std::vector<std::string>() : SelectedTests();
    if (tests.size() <= 1)
        return RUN_ALL_TESTS();

    size_t failed = 0;
    std::vector<std::string> skipped;
    for (const std::string& test : tests) {
        std::FILE* output = std::tmpfile();
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
            GTEST_FLAG_SET(filter, test);
            GTEST_FLAG_SET(brief, true);
            const int result = RUN_ALL_TESTS();
            return result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? skippedStatus : result;
        }
        if (const int status = WaitFor(child); WIFEXITED(status) && WEXITSTATUS(status) == skippedStatus) {
            skipped.push_back(test);
        } else if (status != 0) {
            ++failed;
            std::rewind(output);
            for (char line[4096]; std::fgets(line, sizeof line, output);)
                std::fputs(line, stdout);
            std::printf("FAILED %s%s\n", test.c_str(), WIFSIGNALED(status) ? " (crashed)" : "");
        }
        std::fclose(output);
    }
    for (const std::string& test : skipped)
        std::printf("SKIPPED %s\n", test.c_str());
    std::printf("%zu passed, %zu failed, %zu skipped\n", tests.size() - failed - skipped.size(), failed,
                skipped.size());
    return failed != 0;
}
