/*
 * Boots the game and reloads it three times, sampling the loading screen's caption and bar until
 * the scene is active again, then checks what was collected.
 */
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/scenes/LoadingProgress.h"
#include "framework/core/update/UpdateManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using Loading = GameTest;

TEST_F(Loading, TheGameBootsAndReloadsBehindItsBarAndCaptions) {
    BootWholeGame();
    for (int reload = 0; reload < 3; ++reload) {
        EXPECT_EQ(Scenes::Find<LoadingProgress>(), nullptr);
        EXPECT_EQ(UpdateManager::Instance()->GetNode().Root().Name(), "GameScene");
        ScenesManager::ReloadScene();

        std::vector<std::string> captions;
        float filled = 0;
        RunUntil([&] {
            if (const auto* caption = Scenes::Find<LoadingProgressText>()) {
                captions.push_back(caption->GetNode().Get<Text>()->GetTerm().Name());
                const std::string shown = caption->GetNode().Get<Text>()->PlainText();
                int step = 0, total = 0;
                // A caption ending in "3/7" gives step 3 of 7; one that yields fewer than two
                // numbers is not checked. Without a space, rfind gives npos, which wraps to 0 when
                // 1 is added, so the whole text is read.
                if (std::sscanf(shown.substr(shown.rfind(' ') + 1).c_str(), "%d/%d", &step, &total) == 2) {
                    EXPECT_LE(step, total) << shown;
                }
                filled = Scenes::Find<LoadingProgressBar>()->GetNode().Get<Slider>()->NormalizedValue();
            }
            return ScenesManager::IsActive();
        });
        EXPECT_THAT(captions, testing::IsSupersetOf({"Scene_Loading", "Scene_SettingUpServices", "Scene_Downloading"}));
        // The last caption and the last fill are those of the final poll that still found the
        // loading screen.
        EXPECT_EQ(captions.back(), "Scene_InitializingModules");
        EXPECT_EQ(filled, 1);
    }
}

}
}
