/*
 * Describes the texts of eight tutorials to the type system. Each Describe builds on
 * PersistenceSettings and ties a name string to a member of its struct. The strings are separate
 * literals: renaming a member does not rename its string, and a member added to a struct stays
 * undescribed until it gets a Field here.
 */
#include "game/tutorials/lessons/TutorialModules.h"

namespace com::Ostavel::Mirefold {

// Two pairs of story and action, the currency pair first and the purchase pair second, in the
// order of the declarations.
void PurchaseGeneratorTutorialSettings::Describe(Type<PurchaseGeneratorTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("getSoftCurrencyStoryTexts", &PurchaseGeneratorTutorialSettings::getSoftCurrencyStoryTexts)
        .Field("getSoftCurrencyActionTextKey", &PurchaseGeneratorTutorialSettings::getSoftCurrencyActionTextKey)
        .Field("purchaseGeneratorStoryTexts", &PurchaseGeneratorTutorialSettings::purchaseGeneratorStoryTexts)
        .Field("purchaseGeneratorActionTextKey", &PurchaseGeneratorTutorialSettings::purchaseGeneratorActionTextKey);
}

void UpgradeGeneratorTutorialSettings::Describe(Type<UpgradeGeneratorTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("upgradeGeneratorActionTextKey", &UpgradeGeneratorTutorialSettings::upgradeGeneratorActionTextKey)
        .Field("upgradeGeneratorStoryTexts", &UpgradeGeneratorTutorialSettings::upgradeGeneratorStoryTexts);
}

// An action term without a story, the reverse of the auto collect settings below.
void CollectTutorialSettings::Describe(Type<CollectTutorialSettings>& type) {
    type.Extends<PersistenceSettings>().Field("collectActionTextKey", &CollectTutorialSettings::collectActionTextKey);
}

void AutoCollectTutorialSettings::Describe(Type<AutoCollectTutorialSettings>& type) {
    type.Extends<PersistenceSettings>().Field("autoCollectStoryTexts",
                                              &AutoCollectTutorialSettings::autoCollectStoryTexts);
}

// improveGeneratorStoryText is a Story in spite of its singular name, the same type as the members
// called StoryTexts elsewhere.
void GeneralImprovementsTutorialSettings::Describe(Type<GeneralImprovementsTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("improveGeneratorStoryText", &GeneralImprovementsTutorialSettings::improveGeneratorStoryText)
        .Field("improveGeneratorActionTextKey", &GeneralImprovementsTutorialSettings::improveGeneratorActionTextKey);
}

// The three stories share one type although only the middle one has a plural name. The two action
// terms are separate members, so each prompt can be worded on its own.
void PurchaseCardsTutorialSettings::Describe(Type<PurchaseCardsTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("deckStoryText", &PurchaseCardsTutorialSettings::deckStoryText)
        .Field("getHardCurrencyStoryTexts", &PurchaseCardsTutorialSettings::getHardCurrencyStoryTexts)
        .Field("getHardCurrencyActionTextKey", &PurchaseCardsTutorialSettings::getHardCurrencyActionTextKey)
        .Field("purchaseCardsPackActionTextKey", &PurchaseCardsTutorialSettings::purchaseCardsPackActionTextKey)
        .Field("endStoryText", &PurchaseCardsTutorialSettings::endStoryText);
}

void PrestigeTutorialSettings::Describe(Type<PrestigeTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("prestigeStoryText", &PrestigeTutorialSettings::prestigeStoryText)
        .Field("prestigeActionTextKey", &PrestigeTutorialSettings::prestigeActionTextKey);
}

// actionText is a Term, like the members that end in TextKey in the other settings, while the two
// around it are Stories. Go by the declared type here, not by the name.
void TapEventsTutorialSettings::Describe(Type<TapEventsTutorialSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("storyText", &TapEventsTutorialSettings::storyText)
        .Field("actionText", &TapEventsTutorialSettings::actionText)
        .Field("endStoryText", &TapEventsTutorialSettings::endStoryText);
}

}
