#include "game/state/player/FtueStateController.h"

#include "framework/core/log/Log.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/state/player/GameStateModule.h"

namespace com::Ostavel::Mirefold {
namespace {

using enum EFirstTimeFlowStep;

static_assert(static_cast<int>(FtueStateController::LastStep) == 67, "saves hold the steps by number");

EFirstTimeFlowStep After(EFirstTimeFlowStep step) {
    return static_cast<EFirstTimeFlowStep>(static_cast<int>(step) + 1);
}

bool AwaitsCollect(EFirstTimeFlowStep step) {
    return step >= OpenBakery_Press && step <= Collect_4_Press;
}

}

FtueStateController::FtueStateController(GameStateModule& context) : _context(context) {
    const auto saved = static_cast<EFirstTimeFlowStep>(context.Persistence().Data().CurrentFirstTimeFlowStep);
    _currentFirstTimeFlowStep = std::clamp(saved, None, LastStep);
}

void FtueStateController::RegisterFirstTimeFlowStep(EFirstTimeFlowStep step, bool save) {
    if (FinishedTutorial())
        return;
    if (step != After(_currentFirstTimeFlowStep)) {
        // A change that asks for a step holds the record of the steps, taken or not: a record read anew, as a damaged
        // one is, refuses the step, and what asked for it must not land where that record cannot.
        if (save && SaveTransaction::IsOpen())
            _context.Persistence().SaveAsync();
        return;
    }
    Log::Notice("RegisterFirstTimeFlowStep: {0}", NameOf(step));
    _currentFirstTimeFlowStep = step;
    if (save)
        _context.Persistence().SaveAsync();
    OnFirstTimeFlowStepRegister.Raise(step);
    SetFirstTimeFlowState();
}

void FtueStateController::SetFirstTimeFlowState() {
    GeneratorsModule* generators = _context.Generators();
    if (!generators)
        return;

    if (AwaitsCollect(_currentFirstTimeFlowStep)) {
        auto& onCollect = generators->Controller().Generators().at(0)->OnCurrencyCollect;
        // One collect is one step, even when somebody else has registered the one before.
        onCollect.UnsubscribeAll(this);
        onCollect.SubscribeOnce(this, &FtueStateController::Generator0_OnCurrencyCollect);
    } else if (_currentFirstTimeFlowStep == Load) {
        generators->GetModulesManager()->OnLoadComplete.SubscribeOnce(this,
                                                                      [this] { RegisterFirstTimeFlowStep(Load_OK); });
    }
}

void FtueStateController::Generator0_OnCurrencyCollect() {
    if (AwaitsCollect(_currentFirstTimeFlowStep))
        RegisterFirstTimeFlowStep(After(_currentFirstTimeFlowStep));
}

}
