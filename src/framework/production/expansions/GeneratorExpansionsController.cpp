/*
 * Runs one generator's expansion track: which steps its level allows, which are built, which
 * rewards are claimed and which scenery shows. Setup must come first, as it binds the generator
 * and restores the saved indexes; Init then applies the built steps' power and begins listening to
 * levels. Level changes raise the allowed index, Open and Expand raise the built one, and
 * ClaimReward moves the reward index behind it. A static count shared by all tracks tells whether
 * some reward can be claimed anywhere.
 */
#include "framework/production/expansions/GeneratorExpansionsController.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

void GeneratorExpansionsController::Describe(Type<GeneratorExpansionsController>& type) {
    type.Extends<SerializedWorldBehaviour>()
        .Property("expansions", &GeneratorExpansionsController::ReadExpansions)
        .Field("cumulative", &GeneratorExpansionsController::_cumulative)
        .Optional("prefabPreview", &GeneratorExpansionsController::_prefabPreview);
}

void GeneratorExpansionsController::ReadExpansions(const std::map<int, Expansion>& expansions) {
    for (const auto& [index, expansion] : expansions) {
        // The map iterates in key order, and LastIndex grows with each push, so keys 0, 1, 3 fail
        // at 3 with a message naming 2.
        if (index != LastIndex() + 1)
            throw DataError(GetNode().Name() + " lacks expansion " + std::to_string(LastIndex() + 1));
        _expansions.push_back(expansion);
    }
}

void GeneratorExpansionsController::Setup(GeneratorsExpansionsModule& context, Generator& generator) {
    _context = &context;
    _generator = &generator;
    for (IExpansionComponent* component : GetNode().GetAllInChildren<IExpansionComponent>())
        _expansionsComponents.emplace_back(component);

    for (int i = 0; i <= LastIndex(); ++i) {
        _expansions[i].Setup(i);
        // Going upwards matters: step 1 has already taken in step 0, so step 2 gets both by
        // copying from step 1 alone.
        if (_cumulative && i > 0)
            _expansions[i].AlsoShowComponentsOf(_expansions[i - 1]);
        if (IsAllowed(i))
            _allowedExpansionIndex = i;
    }

    if (const GeneratorExpansionData* saved = context.Persistence().Data().Find(generator.Index())) {
        // Saved indexes may not fit the present list, so they are clamped. With 3 expansions the
        // built index lies in -1 to 2 and the reward index in 0 to 3, where 3 means all are
        // claimed.
        _currentExpansionIndex = std::clamp(saved->currentExpansionIndex, -1, LastIndex());
        _currentRewardIndex = std::clamp(saved->currentRewardIndex, 0, LastIndex() + 1);
        UpdateCanClaimReward();
    }
}

void GeneratorExpansionsController::Init() {
    // At level 0 the scenery is hidden, even when a built index was restored.
    const bool isBought = _generator->Level() > 0;
    // The two save files are written apart, so this one can be the older.
    if (isBought)
        BuildUpTo(0);

    double multiplier = 1;
    // Multiplies the factors of all built steps into one change: factors 1, 2 and 1.5 with index 2
    // give 3.
    for (int i = 0; i <= _currentExpansionIndex; ++i)
        multiplier *= _expansions[i].GeneratorPowerMultiplicator();
    if (multiplier != 1)
        _generator->ImprovePowerMultiplier(multiplier, false);

    if (CanExpand())
        OnCanExpandChange.Raise(true);
    for (const auto& component : _expansionsComponents)
        component->SetVisible(isBought && IsShown(component));
    _generator->OnLevelChange.Subscribe(this, &GeneratorExpansionsController::Generator_OnLevelChange);
}

// The count is static and outlives this track, so a reward still waiting here must be taken out of
// it.
void GeneratorExpansionsController::OnDestroy() {
    if (_canClaimReward)
        --_canClaimSomeRewardCount;
}

void GeneratorExpansionsController::Open() {
    BuildUpTo(0);
    AnnounceIfCaughtUp();
}

void GeneratorExpansionsController::Expand() {
    if (!CanExpand())
        return;
    // Moves a single step, so the multiplier below is that of the step just built; Init has
    // covered the earlier ones.
    BuildUpTo(_currentExpansionIndex + 1);
    AnnounceIfCaughtUp();
    _generator->ImprovePowerMultiplier(_expansions[_currentExpansionIndex].GeneratorPowerMultiplicator(), false);
}

void GeneratorExpansionsController::PrepareExpandComponents() {
    // Components outside the current step are hidden at once, so only the shown ones are left for
    // ExpandComponents to reveal.
    for (const auto& component : _expansionsComponents)
        IsShown(component) ? component->PrepareExpand() : component->SetVisible(false);
}

void GeneratorExpansionsController::ExpandComponents() {
    for (const auto& component : _expansionsComponents) {
        if (IsShown(component))
            component->Expand();
    }
}

double GeneratorExpansionsController::ClaimReward() {
    if (!_canClaimReward)
        return 0;
    // Lives until the function returns, so it spans both the currency's save and the track's own
    // save.
    SaveTransaction claim;
    // Taken before the index moves on, so the amount returned at the end is that of the claimed
    // step. Listeners to OnClaimReward also still see the old reward index.
    const Expansion& expansion = _expansions[_currentRewardIndex];
    CurrencyController& currency = *_context->RewardCurrency();
    currency.Add(expansion.CurrencyReward());
    currency.Context()->Persistence().SaveAsync();
    OnClaimReward.Raise(*this, expansion);

    ++_currentRewardIndex;
    UpdateCanClaimReward();
    _context->Persistence().Save();
    OnCurrentRewardChange.Raise();
    return expansion.CurrencyReward();
}

// The index must not be negative; one past the end is simply not allowed, which ends the loop in
// Generator_OnLevelChange.
bool GeneratorExpansionsController::IsAllowed(int index) const {
    return index <= LastIndex() && _expansions[index].LevelRequired() <= _generator->Level();
}

bool GeneratorExpansionsController::IsShown(const IExpansionComponent* component) const {
    return _currentExpansionIndex >= 0 && _expansions[_currentExpansionIndex].IsVisible(component);
}

void GeneratorExpansionsController::Generator_OnLevelChange() {
    if (CanExpand())
        return;
    // One level change can allow several steps: with needs of 10 and 20, going from 5 to 25 allows
    // both, yet the event below is raised once. The index is not lowered when the level falls.
    while (IsAllowed(_allowedExpansionIndex + 1))
        ++_allowedExpansionIndex;
    if (CanExpand())
        OnCanExpandChange.Raise(true);
}

void GeneratorExpansionsController::BuildUpTo(int index) {
    // The built index only goes up, so a repeated call neither saves again nor alters the claim
    // state.
    if (index <= _currentExpansionIndex || index > LastIndex())
        return;
    _currentExpansionIndex = index;
    UpdateCanClaimReward();
    _context->Persistence().Save();
}

void GeneratorExpansionsController::AnnounceIfCaughtUp() {
    if (_allowedExpansionIndex == _currentExpansionIndex)
        OnCanExpandChange.Raise(false);
}

void GeneratorExpansionsController::UpdateCanClaimReward() {
    // With step 2 built and reward 0 next, three claims are possible; after them the reward index
    // is 3 and this turns false.
    const bool canClaim = _currentExpansionIndex >= _currentRewardIndex;
    // Stores the new state and compares the old one, so the shared count moves once per flip and
    // not once per call.
    if (std::exchange(_canClaimReward, canClaim) == canClaim)
        return;
    OnCanClaimRewardChange.Raise(*this);
    // Read before the count changes, so the shared event fires only when the count leaves or
    // returns to 0, not for each further track.
    const bool couldClaimSome = CanClaimSomeReward();
    _canClaimSomeRewardCount += canClaim ? 1 : -1;
    if (CanClaimSomeReward() != couldClaimSome)
        OnCanClaimSomeRewardChange.Raise(canClaim);
}

}
