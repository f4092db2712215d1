/*
 * Registers the types behind the tutorials in one call. Ordinary tutorials go through
 * RegisterTutorial, which takes a settings and a controller type and derives the module from a
 * shared template. The shared views and the guided challenges are registered directly.
 */
#include "game/tutorials/RegisterTutorials.h"

#include "game/tutorials/DisableTutorial.h"
#include "game/tutorials/challenges/GuidedChallengesScreen.h"
#include "game/tutorials/lessons/FeatureTutorials.h"
#include "game/tutorials/lessons/OpeningTutorials.h"
#include "game/tutorials/overlay/PointingHand.h"

namespace com::Ostavel::Mirefold {
namespace {

// Registers three types for one tutorial: the settings, the controller, and the module template
// instantiated for those settings.
template <class TSettings, class TController>
void RegisterTutorial(std::string moduleName) {
    Types::Register<TSettings, TController>();
    // The module is a template instance without a class name of its own, so the caller supplies
    // one. The names follow the settings type: CollectTutorialSettings goes with
    // CollectTutorialModule.
    Types::Register<TutorialModuleOf<TSettings>>(std::move(moduleName));
}

}

void RegisterTutorials() {
    Types::Register<TutorialView, StoryText, DisableOnStoryEnd, PointingHand, DisableTutorial>();
    RegisterTutorial<PurchaseGeneratorTutorialSettings, PurchaseGeneratorTutorialController>(
        "PurchaseGeneratorTutorialModule");
    RegisterTutorial<UpgradeGeneratorTutorialSettings, UpgradeGeneratorTutorialController>(
        "UpgradeGeneratorTutorialModule");
    RegisterTutorial<CollectTutorialSettings, CollectTutorialController>("CollectTutorialModule");
    RegisterTutorial<AutoCollectTutorialSettings, AutoCollectTutorialController>("AutoCollectTutorialModule");
    RegisterTutorial<GeneralImprovementsTutorialSettings, GeneralImprovementsTutorialController>(
        "GeneralImprovementsTutorialModule");
    RegisterTutorial<PurchaseCardsTutorialSettings, PurchaseCardsTutorialController>("PurchaseCardsTutorialModule");
    RegisterTutorial<PrestigeTutorialSettings, PrestigeTutorialController>("PrestigeTutorialModule");
    RegisterTutorial<TapEventsTutorialSettings, TapEventsTutorialController>("TapEventsTutorialModule");
    // The guided challenges have a module class of their own, so they need neither the template
    // nor a name written out.
    Types::Register<ChallengeModel, GuidedChallengesSettings, GuidedChallengesModule, GuidedChallengesView,
                    GuidedChallengesScreen, ChallengeCompletedView, ChallengeCompletedScreen>();
}

}
