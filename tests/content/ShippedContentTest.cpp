#include "engine/scene/ContentCheck.h"
#include "support/GameTest.h"

namespace com::Ostavel {
namespace {

using ShippedContent = HalcyraFramework::GameTest;

TEST_F(ShippedContent, HasNoMistakes) {
    StartPlatform();
    for (const std::string& error : CheckContent())
        ADD_FAILURE() << error;
    EXPECT_TRUE(Json::Parse(Files::Read(Content::DataFolder() / "content/services/remote-config.json")).IsMap());
}

}
}
