/*
 * Gives each tutorial a module that knows whether it is over, together with a settings struct for
 * its words. TutorialModuleOf is the shared logic, and the settings type is its only parameter, so
 * every alias below names a distinct module type. Progress travels through TutorialSaveData: Fill
 * copies it out of the module, and Restore copies it back in.
 */
#pragma once

#include "framework/core/modules/TutorialModule.h"
#include "framework/core/persistence/PersistentModule.h"
#include "game/state/Framework.h"
#include "game/tutorials/overlay/StoryText.h"

namespace com::Ostavel::Mirefold {

// The whole saved state of a tutorial is this one flag. The default of false means that a tutorial
// without a record counts as not completed.
struct TutorialSaveData {
    bool isComplete = false;

    // std::tie yields references, so whoever takes the tuple can write into the struct as well as
    // read from it.
    auto Fields() { return std::tie(isComplete); }
    // Reads the module's live flag, which is why the module has to set that flag before it asks
    // for a save.
    void Fill(const TutorialModule& module) { isComplete = module.IsCompleted(); }
};

/// Remembers whether one tutorial is over, and holds its words. It is written once, at the end, so a tutorial that
/// was cut short begins again.
template <class TSettings>
class TutorialModuleOf final
    : public PersistentModule<TSettings, PersistenceManager<TutorialModuleOf<TSettings>, TutorialSaveData>,
                              TutorialModule> {
public:
    // The order matters. The flag goes first because the save data is filled from it, and the
    // event goes last so that listeners already find the module completed. They run without
    // waiting for a result of the save.
    void Complete() override {
        // The base class depends on a template parameter, so its members are found only through
        // this->.
        this->_isCompleted = true;
        this->Persistence().SaveAsync();
        this->OnComplete.Raise();
    }

private:
    void Restore() override {
        // The flag is copied out before the persistence is cleared on the next line.
        this->_isCompleted = this->Persistence().Data().isComplete;
        this->Persistence().Clear();
    }
};

// A settings struct holds words only; the flag for completion stays in the module. Another
// tutorial needs a struct like this, its Describe and an alias.
struct PurchaseGeneratorTutorialSettings final : PersistenceSettings {
    static void Describe(Type<PurchaseGeneratorTutorialSettings>& type);

    Story getSoftCurrencyStoryTexts;
    Term getSoftCurrencyActionTextKey;
    Story purchaseGeneratorStoryTexts;
    Term purchaseGeneratorActionTextKey;
};
using PurchaseGeneratorTutorialModule = TutorialModuleOf<PurchaseGeneratorTutorialSettings>;

struct UpgradeGeneratorTutorialSettings final : PersistenceSettings {
    static void Describe(Type<UpgradeGeneratorTutorialSettings>& type);

    Term upgradeGeneratorActionTextKey;
    Story upgradeGeneratorStoryTexts;
};
using UpgradeGeneratorTutorialModule = TutorialModuleOf<UpgradeGeneratorTutorialSettings>;

struct CollectTutorialSettings final : PersistenceSettings {
    static void Describe(Type<CollectTutorialSettings>& type);

    Term collectActionTextKey;
};
using CollectTutorialModule = TutorialModuleOf<CollectTutorialSettings>;

struct AutoCollectTutorialSettings final : PersistenceSettings {
    static void Describe(Type<AutoCollectTutorialSettings>& type);

    Story autoCollectStoryTexts;
};
using AutoCollectTutorialModule = TutorialModuleOf<AutoCollectTutorialSettings>;

struct GeneralImprovementsTutorialSettings final : PersistenceSettings {
    static void Describe(Type<GeneralImprovementsTutorialSettings>& type);

    Story improveGeneratorStoryText;
    Term improveGeneratorActionTextKey;
};
using GeneralImprovementsTutorialModule = TutorialModuleOf<GeneralImprovementsTutorialSettings>;

struct PurchaseCardsTutorialSettings final : PersistenceSettings {
    static void Describe(Type<PurchaseCardsTutorialSettings>& type);

    Story deckStoryText;
    Story getHardCurrencyStoryTexts;
    Term getHardCurrencyActionTextKey;
    Term purchaseCardsPackActionTextKey;
    Story endStoryText;
};
using PurchaseCardsTutorialModule = TutorialModuleOf<PurchaseCardsTutorialSettings>;

struct PrestigeTutorialSettings final : PersistenceSettings {
    static void Describe(Type<PrestigeTutorialSettings>& type);

    Story prestigeStoryText;
    Term prestigeActionTextKey;
};
using PrestigeTutorialModule = TutorialModuleOf<PrestigeTutorialSettings>;

struct TapEventsTutorialSettings final : PersistenceSettings {
    static void Describe(Type<TapEventsTutorialSettings>& type);

    Story storyText;
    Term actionText;
    Story endStoryText;
};
using TapEventsTutorialModule = TutorialModuleOf<TapEventsTutorialSettings>;

}
