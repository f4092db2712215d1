#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class GameStateModule;

/// The steps of a new player's first game, in their fixed order. Saves and analytics hold the numbers, and the guided
/// challenges find theirs by name, with `EnumNames`.
enum class EFirstTimeFlowStep {
    // clang-format off
    None, Load, Load_OK, TermsOfUse_Accept, Welcome_Press,

    IntroduceTobrin_Press, PickCoins_Press, SoftCurrencyPanel_Press, HardCurrencyPanel_Press, OpenBakery_Press,
    Collect_1_Press, Collect_2_Press, Collect_3_Press, Collect_4_Press, Collect_5_Press,
    UpgradeBakery_Press, UpgradeTutorialEnds_Press,

    GuidedChallenge_1_Show, GuidedChallenge_1_Completed, GuidedChallenge_1_Claimed,
    GuidedChallenge_2_Show, GuidedChallenge_2_Completed, GuidedChallenge_2_Claimed,
    GuidedChallenge_3_Show, GuidedChallenge_3_Completed, GuidedChallenge_3_Claimed,
    GuidedChallenge_4_Show, GuidedChallenge_4_Completed, GuidedChallenge_4_Claimed,
    GuidedChallenge_5_Show, GuidedChallenge_5_Completed, GuidedChallenge_5_Claimed,
    GuidedChallenge_6_Show, GuidedChallenge_6_Completed, GuidedChallenge_6_Claimed,

    TapEventTutorial_Show, TapEvent_Press, IntroduceTapEvent_1_Press, IntroduceTapEvent_2_Press, BoxingBag_Press,
    StartTapEvent_Press, EndTapEvent_Show, EndTapEvent_Press, TapEventTutorialEnds_Press,

    ImprovesTutorial_Show, ImprovesButton_Press, IntroduceImproves_Press, PurchaseImprove_Press,

    CardsTutorial_Show, CardsButton_Press, IntroduceCards_1_Press, IntroduceCards_2_Press, IntroduceCards_3_Press,
    ShopButton_Press, IntroduceChests_Press, PickGems_Press, ChestButton_Press, PurchaseChest_Press,
    CardsTutorialEnds_Show, CardsTutorialEnds_Press,

    PrestigeTutorial_Show, PrestigeButton_Press, IntroducePrestige_Press, IntroduceMap_Press,
    IntroducePrestigeCurrency_Press, IntroducePrestigeBonus_Press, OpenFranchise_Press, ConfirmOpenFranchise_Press,
    // clang-format on
};

/// Remembers how far a new player has come, and accepts only the step after that. It registers the loading steps and
/// the bakery's five collects itself; tutorials and popups register the rest.
class FtueStateController final : public Tracked {
public:
    using EFirstTimeFlowStep = Mirefold::EFirstTimeFlowStep;
    static constexpr auto LastStep = EFirstTimeFlowStep::ConfirmOpenFranchise_Press;

    static EFirstTimeFlowStep CurrentFirstTimeFlowStep() { return _currentFirstTimeFlowStep; }
    static bool FinishedTutorial() { return _currentFirstTimeFlowStep == LastStep; }
    static bool FinishedTapTutorial() { return _currentFirstTimeFlowStep > EFirstTimeFlowStep::EndTapEvent_Press; }

    /// Any step but the next is ignored, so repeating one does no harm.
    void RegisterFirstTimeFlowStep(EFirstTimeFlowStep step, bool save = true);

    // For the module.
    explicit FtueStateController(GameStateModule& context);
    void Init() { SetFirstTimeFlowState(); }
    void Dispose() { Renew(); }

    Event<EFirstTimeFlowStep> OnFirstTimeFlowStepRegister;

private:
    /// Waits for the next step, where it is one of the automatic ones.
    void SetFirstTimeFlowState();
    void Generator0_OnCurrencyCollect();

    GameStateModule& _context;
    static inline auto _currentFirstTimeFlowStep = EFirstTimeFlowStep::None;
};

}
