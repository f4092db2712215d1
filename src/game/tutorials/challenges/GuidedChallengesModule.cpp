/*
 * Leads the player through a list of challenges, one condition at a time, and pays for each on a
 * claim. On load, Restore builds the controller and Setup resumes the saved challenge or passes
 * those already met; Init then begins to listen. From there EndChallenge offers the reward,
 * ClaimReward pays it, and NextChallenge starts the following condition or completes the module.
 * The index, the condition and the claim flag are shared by all these steps, and the first two are
 * what a save records.
 */
#include "game/tutorials/challenges/GuidedChallengesModule.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "game/state/daily/missions/DailyMissionsSettings.h"
#include "game/state/player/GameStateModule.h"

#include <optional>

namespace com::Ostavel::Mirefold {

void ChallengeModel::Describe(Type<ChallengeModel>& type) {
    type.Field("completeCondition", &ChallengeModel::_completeCondition)
        .Field("rewardCurrency", &ChallengeModel::_rewardCurrency)
        .Field("rewardValue", &ChallengeModel::_rewardValue);
}

bool ChallengeModel::IsNotCompatibleWith(const DailyMissionModel& mission) const {
    // Compares the runtime classes of the conditions, so two of the same class clash even when
    // their targets differ.
    return typeid(CompleteCondition()) == typeid(mission.CompleteCondition());
}

void GuidedChallengesSettings::Describe(Type<GuidedChallengesSettings>& type) {
    type.Extends<PersistenceSettings>().Field("challenges", &GuidedChallengesSettings::challenges);
}

void GuidedChallengesSaveData::Fill(const GuidedChallengesModule& module) {
    const GuidedChallengesController& chain = module.Controller();
    isComplete = module.IsCompleted();
    currentChallengeIndex = chain.CurrentIndex();
    if (const auto& condition = chain.CurrentChallengeCompleteCondition()) {
        currentChallengeCompleteValue = condition->CompleteValue();
        currentChallengeProgress = condition->Progress();
    }
}

void GuidedChallengesController::Setup(const GuidedChallengesSaveData& data) {
    _currentIndex = std::max(data.currentChallengeIndex, 0);
    // Also reached when the list is now shorter than the save expects: index 5 of 4 challenges
    // completes the chain.
    if (IsPastTheEnd())
        return _context.Complete();
    RegisterStep("_Show");
    // A positive target means that a challenge was under way, so it resumes with the saved numbers
    // instead of being given a new target.
    if (data.currentChallengeCompleteValue > 0) {
        _condition = CurrentChallenge().CompleteCondition().GetController(data.currentChallengeCompleteValue,
                                                                          data.currentChallengeProgress);
        // The result is not needed here: Init checks the condition again and offers the reward if
        // it is met.
        _condition->Start();
        return;
    }
    // A challenge met already as the chain starts is passed, unpaid. Its steps land with the record that passes it, or
    // wait with it: a record read anew, as a damaged one is, must not leave them claimed while the claim is to come.
    std::optional<SaveTransaction> passing;
    for (; !IsPastTheEnd(); ++_currentIndex) {
        _condition = CurrentChallenge().CompleteCondition().GetController();
        if (!_condition->Start())
            break;
        if (!passing)
            passing.emplace();
        RegisterStep("_Completed");
        RegisterStep("_Claimed");
        // Leaves no condition behind, so when the whole chain is passed, Init finds nothing to
        // run.
        std::exchange(_condition, nullptr)->Dispose();
    }
    if (IsPastTheEnd())
        _context.Complete();
    else if (passing)
        _context.Persistence().SaveAsync();
}

void GuidedChallengesController::Init() {
    if (!_condition)
        return;
    RegisterStep("_Show");
    // The claim flag is not saved. A challenge that was finished but unclaimed is recognized here
    // by its restored condition, and its reward is offered again.
    _condition->Check() ? EndChallenge() : Listen();
}

void GuidedChallengesController::Dispose() {
    Renew();
    if (_condition)
        _condition->Dispose();
    // OnClaimReward is left out because it is static and its subscribers are not tied to this
    // controller.
    for (Event<>* event : {&OnProgress, &OnCanClaimRewardChange, &OnChallengeChange})
        event->Clear();
}

ChallengeModel& GuidedChallengesController::CurrentChallenge() const {
    // After the last claim the index is past the end, and at() throws.
    return *_context.Settings().challenges.at(_currentIndex);
}

void GuidedChallengesController::ClaimReward() {
    SaveTransaction claim;
    // Lowered before the next challenge starts, since EndChallenge returns early while the flag is
    // still up and would announce nothing.
    if (std::exchange(_canClaimReward, false))
        OnCanClaimRewardChange.Raise();
    ChallengeModel& challenge = CurrentChallenge();
    challenge.RewardCurrency().Add(challenge.RewardValue());
    OnClaimReward.Raise(challenge);
    // The balance belongs to the currency's own module, so it is saved there, apart from the
    // chain's record.
    challenge.RewardCurrency().Context()->Persistence().SaveAsync();
    // Must come before NextChallenge, because the step's name is built from the current index.
    RegisterStep("_Claimed");
    NextChallenge();
}

bool GuidedChallengesController::IsPastTheEnd() const {
    return _currentIndex >= std::ssize(_context.Settings().challenges);
}

void GuidedChallengesController::Listen() {
    _condition->OnProgress.Subscribe(this, [this] {
        OnProgress.Raise();
        _context.Persistence().SaveAsync();
    });
    _condition->OnComplete.Subscribe(this, &GuidedChallengesController::EndChallenge);
}

void GuidedChallengesController::EndChallenge() {
    _condition->OnProgress.UnsubscribeAll(this);
    _condition->OnComplete.UnsubscribeAll(this);
    // The condition is disposed of but not released, so a save made before the claim can still
    // read its target and progress.
    _condition->Dispose();
    if (std::exchange(_canClaimReward, true))
        return;
    RegisterStep("_Completed");
    OnCanClaimRewardChange.Raise();
}

void GuidedChallengesController::NextChallenge() {
    ++_currentIndex;
    if (IsPastTheEnd())
        return _context.Complete();
    RegisterStep("_Show");
    _condition = CurrentChallenge().CompleteCondition().GetController();
    // Listening comes before Start so that nothing raised during it is missed. If Start both
    // raises OnComplete and returns true, the flag in EndChallenge stops the second call. Unlike
    // in Setup, a challenge met at once here is offered for a claim, not passed.
    Listen();
    _context.Persistence().SaveAsync();
    OnChallengeChange.Raise();
    if (_condition->Start())
        EndChallenge();
}

void GuidedChallengesController::RegisterStep(std::string_view suffix) const {
    // Steps count from 1, so index 0 gives GuidedChallenge_1_Show. A name that is not in the enum
    // is only logged, and the chain goes on.
    const std::string name = fmt::format("GuidedChallenge_{}{}", _currentIndex + 1, suffix);
    if (const auto step = EnumNames<EFirstTimeFlowStep>::Find(name))
        _context.GameState().GetFtueStateController().RegisterFirstTimeFlowStep(*step);
    else
        Log::Warn("Step {0} does not exists", name);
}

void GuidedChallengesModule::Describe(Type<GuidedChallengesModule>& type) {
    type.Extends<PersistentModule>().Field("gameState", &GuidedChallengesModule::_gameState);
}

void GuidedChallengesModule::Complete() {
    // Set before the save and the event, so that both find the chain completed.
    _isCompleted = true;
    Persistence().SaveAsync();
    OnComplete.Raise();
}

void GuidedChallengesModule::Restore() {
    const GuidedChallengesSaveData data = Persistence().Data();
    _isCompleted = data.isComplete;
    _controller = _isCompleted ? nullptr : std::make_unique<GuidedChallengesController>(*this);
    // Setup runs only after the controller is stored, because it may request a save, and Fill
    // reaches the controller through the module.
    if (_controller)
        _controller->Setup(data);
}

void GuidedChallengesModule::RunInit(Callback callback) {
    _controller->Init();
    callback();
}

void GuidedChallengesModule::Stop() {
    PersistentModule::Stop();
    if (_controller)
        _controller->Dispose();
}

}
