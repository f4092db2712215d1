/*
 * Takes each case through the command line's whole path: the text is written to a file, an option
 * naming that file is parsed, and both the returned verdict and the first word printed have to
 * agree with what the case expects.
 */
#include "app/Checkers.h"
#include "support/GameTest.h"

#include <CLI/CLI.hpp>

namespace com::Ostavel::Mirefold {
namespace {

using CheckersTest = HalcyraFramework::GameTest;

TEST_F(CheckersTest, GiveAVerdictOnADocument) {
    // A refusal is an answer and not an exception: even a lone "{" has to come back from Run as
    // false, because a throw would end the test at that case.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"--check-date-range", R"({"Enabled": true, "From": "2027-01-15", "To": "2027-02-01"})", true},
        {"--check-date-range", R"({"From": "soon"})", false},
        {"--check-product", R"({"Android": {"Default": "gems"}})", true},
        {"--check-product", "{", false},
        {"--check-road-map", R"({"List": [{"Type": 2, "Amount": 5, "Rewards": [{"Type": "GEMS", "Total": 9}]}]})",
         true},
        {"--check-road-map", R"({"Enabled": true})", false},
        {"--check-road-map", R"({"List": [null]})", false},
        {"--check-road-map", R"({"List": [{"Type": "FREE"}]})", false},
        {"--check-road-map", R"({"List": [{"Type": 6, "Rewards": []}]})", false},
        {"--check-road-map", R"({"List": [{"Type": "GEMS", "Rewards": []}]})", false},
        {"--check-road-map", R"({"List": [{"Rewards": [{"Type": "GEMS", "Total": -1}]}]})", false},
        {"--check-road-map", R"({"List": [{"Rewards": [{"Type": "WOOD_CHEST", "Total": 101}]}]})", false},
    };
    for (const auto& [option, json, accepted] : cases) {
        WriteFile("document.json", json);
        // New for each case, so that no option parsed earlier is still set.
        Checkers checkers;
        CLI::App parser;
        checkers.AddTo(parser);
        parser.parse(option + ' ' + (dataFolder / "document.json").string());

        std::ostringstream verdict;
        EXPECT_EQ(checkers.Run(verdict), accepted) << json;
        EXPECT_TRUE(verdict.str().starts_with(accepted ? "accepted" : "refused")) << verdict.str();
    }
}

}
}
