#include "app/Checkers.h"
#include "support/GameTest.h"

#include <CLI/CLI.hpp>

namespace com::Ostavel::Mirefold {
namespace {

using CheckersTest = HalcyraFramework::GameTest;

TEST_F(CheckersTest, GiveAVerdictOnADocument) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"--check-date-range", R"({"Enabled": true, "From": "2027-01-15", "To": "2027-02-01"})", true},
        {"--check-date-range", R"({"From": "soon"})", false},
        {"--check-product", R"({"Android": {"Default": "gems"}})", true},
        {"--check-product", "{", false},
    };
    for (const auto& [option, json, accepted] : cases) {
        WriteFile("document.json", json);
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
