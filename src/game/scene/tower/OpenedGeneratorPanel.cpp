/*
 * Runs the panel of an open shop: it builds the scenery, then redraws bars, texts and buttons from
 * the generator's events. A level or multiplier change goes through SetLevelValues, which
 * refreshes the yield, the milestone bar and the upgrade offer in turn. Two upgrade buttons share
 * one place, and _offersBoost, set in SetUpgradeValues, decides which of them CurrentOffer()
 * means. Stored currency brings up the collect badge unless the shop collects by itself, and the
 * collect handler credits the amount to the balance.
 */
#include "game/scene/tower/OpenedGeneratorPanel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/expansion/ExpandGeneratorScreen.h"
#include "game/scene/floor_effects/UpgradeGeneratorEffect.h"
#include "game/scene/tower/GeneratorInfoButton.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/conditions/ConditionGate.h"
#include "game/shell/effects/CurrencyTextEffect.h"
#include "game/shell/effects/ObjectPoolsManager.h"
#include "kit/buttons/Button.h"
#include "kit/cameras/ParallaxManager.h"
#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel::Mirefold {

namespace {

// Four bursts for each level bought, up to the cap below: 3 levels give 12, while 7 would give 28
// and show 25. The 64-bit type keeps the product from wrapping for a large number of levels.
constexpr std::uint64_t burstsPerLevel = 4;
constexpr std::uint64_t maxBursts = 25;

}

void OpenedGeneratorPanel::Offer::Describe(Type<Offer>& type) {
    type.Field("button", &Offer::button).Field("infoText", &Offer::infoText).Field("costText", &Offer::costText);
}

// levelInfoText is the one optional field, which is why ShowNextMilestone tests it before use.
void OpenedGeneratorPanel::Describe(Type<OpenedGeneratorPanel>& type) {
    using Self = OpenedGeneratorPanel;
    type.Extends<FloorContent>()
        .Field("generatorInfoButton", &Self::_generatorInfoButton)
        .Field("iconImage", &Self::_iconImage)
        .Field("levelSlider", &Self::_levelSlider)
        .Field("levelSliderFillArea", &Self::_levelSliderFillArea)
        .Field("levelSliderCompletedArea", &Self::_levelSliderCompletedArea)
        .Field("levelText", &Self::_levelText)
        .Optional("levelInfoText", &Self::_levelInfoText)
        .Field("powerText", &Self::_powerText)
        .Field("upgrade", &Self::_upgrade)
        .Field("boostUpgrade", &Self::_boostUpgrade)
        .Field("expandButton", &Self::_expandButton)
        .Field("nextCollectSlider", &Self::_nextCollectSlider)
        .Field("nextCollectSliderFillArea", &Self::_nextCollectSliderFillArea)
        .Field("nextCollectConstantFillArea", &Self::_nextCollectConstantFillArea)
        .Field("nextCollectText", &Self::_nextCollectText)
        .Field("collectPanel", &Self::_collectPanel)
        .Field("collectParticles", &Self::_collectParticles)
        .Field("onCollectShow", &Self::_onCollectShow)
        .Field("onCollectHide", &Self::_onCollectHide)
        .Field("levelMultiplierParticlesSystem", &Self::_levelMultiplierParticlesSystem)
        .Field("levelMultiplierFlashRenderer", &Self::_levelMultiplierFlashRenderer)
        .Field("charactersSpawner", &Self::_charactersSpawner)
        .Field("expandGeneratorScreenPrefab", &Self::_expandGeneratorScreenPrefab)
        .Action("Upgrade", &Self::Upgrade)
        .Action("ShowExpandPanel", &Self::ShowExpandPanel);
}

// The order matters. The base comes first because everything after it reaches the shop through the
// stored floor, and Subscribe comes last so that no event of the shop redraws a panel that is half
// set up.
void OpenedGeneratorPanel::Init(GeneratorPanel& floor) {
    FloorContent::Init(floor);
    // A button may have a condition somewhere below its node; one without it is left as it is.
    for (const Offer* offer : {&_upgrade, &_boostUpgrade}) {
        if (auto* gate = offer->button->GetNode().GetInChildren<ActiveCondition>())
            gate->Init();
    }
    BuildScenery();
    _iconImage->SetSprite(GetGenerator().Model().Icon());

    SetLevelValues();
    // Currency stored before this panel subscribed will not be announced to it again, so the
    // handler is called by hand to bring up the badge.
    if (GetGenerator().CurrencyStored() > 0)
        Generator_OnCurrencyStore();

    _charactersSpawner->Init(*this);
    _generatorInfoButton->Init(*this);
    Subscribe();
}

// Covers the scenery only; canvases get their layer through SetCanvasSortingLayer.
void OpenedGeneratorPanel::SetSortingLayer(SortingLayer layer) {
    for (Renderer* renderer : SceneryRenderers())
        renderer->SetSortingLayer(layer);
}

void OpenedGeneratorPanel::Upgrade() {
    // The count and the milestone flag are read before the purchase, because the level change it
    // causes runs SetLevelValues, which works out _offersBoost anew for the purchase after this
    // one.
    const std::uint32_t levels = GetGenerator().NextUpgradeLevels();
    const bool reachesMilestone = _offersBoost;
    // A purchase that does not go through ends here, with no sound and no bursts.
    if (!Context().TryUpgrade(GetGenerator()))
        return;

    const auto audio = GameAudioController::Instance();
    reachesMilestone ? audio->PlayLevelMultiplierSound() : audio->PlaySoftCurrencySpendSound();
    UpgradeGeneratorEffectPool& bursts = ObjectPoolsManager::Instance()->GetUpgradeGeneratorEffectPool();
    // CurrentOffer() is asked after the purchase, so the bursts belong to the button that is on
    // offer now, which may not be the one that was pressed.
    for (auto left = std::min(burstsPerLevel * levels, maxBursts); left > 0; --left)
        bursts.Activate(CurrentOffer().button, GetGenerator().Model().Icon());
}

Button& OpenedGeneratorPanel::UpgradeButton() const {
    return *_upgrade.button;
}

std::string OpenedGeneratorPanel::NextUpgradeLevelsText() const {
    return Format("x{0}", GetGenerator().NextUpgradeLevels());
}

GeneratorExpansionsController& OpenedGeneratorPanel::ExpandGenerator() const {
    return GetGeneratorPanel().ExpandGenerator();
}

void OpenedGeneratorPanel::ShowExpandPanel() {
    _expandGeneratorScreenPrefab.Instantiate<ExpandGeneratorScreen>(Context().PopupTransform())
        .SetupAndShow(*this, ExpandGenerator().CurrentExpansionIndex(), ExpandGenerator().PrefabPreview());
}

void OpenedGeneratorPanel::Expand() {
    GameAudioController::Instance()->PlayExpansionSound();
    GetGeneratorPanel().Expand();
}

ParticleSystem& OpenedGeneratorPanel::CollectParticles() const {
    return *_collectParticles;
}

// Puts the floor's layout and the expansions' node in place, hands both to the parallax at the
// camera's present height, and then sorts the renderers.
void OpenedGeneratorPanel::BuildScenery() {
    Node& layout = Context().CurrentLocation().InstantiateFloor(GetGenerator().Index(), this);
    Node& track = ExpandGenerator().GetNode();
    // Must come before the sorting below, because SceneryRenderers looks only under this panel's
    // node.
    track.SetParent(&GetNode());

    const float cameraY = Context().GetDraggableCamera().GetNode().Position().y;
    ParallaxManager::Instance()->AddChildren(layout, cameraY);
    ParallaxManager::Instance()->AddChildren(track, cameraY);
    for (Renderer* renderer : SceneryRenderers())
        GetGeneratorPanel().Sort(*renderer);
}

void OpenedGeneratorPanel::Subscribe() {
    using Self = OpenedGeneratorPanel;
    // Level, power and rate changes redraw everything that depends on the level, while a new
    // purchase size or cost multiplier touches only the offer.
    Generator& generator = GetGenerator();
    generator.OnLevelChange.Subscribe(this, &Self::SetLevelValues);
    generator.OnPowerMultiplierChange.Subscribe(this, &Self::SetLevelValues);
    generator.OnRateMultiplierChange.Subscribe(this, &Self::SetLevelValues);
    generator.OnNextUpgradeLevelsChange.Subscribe(this, &Self::SetUpgradeValues);
    generator.OnUpgradeCostMultiplierChange.Subscribe(this, &Self::SetUpgradeValues);
    generator.OnCurrencyStore.Subscribe(this, &Self::Generator_OnCurrencyStore);
    generator.OnCurrencyCollect.Subscribe(this, &Self::Generator_OnCurrencyCollect);
    generator.OnNextCollectTimeChange.Subscribe(this, &Self::ShowTimeLeft);

    GeneratorsProgression& progression = Context().GetGeneratorsModule().Progression();
    // One purchase can set off more than one of these four events; PlayMilestoneEffect plays once
    // for all that come close together.
    generator.OnLevelPowerMultiplierChange.Subscribe(this, &Self::PlayMilestoneEffect);
    generator.OnLevelRateMultiplierChange.Subscribe(this, &Self::PlayMilestoneEffect);
    progression.OnGlobalLevelPowerMultipliersChange.Subscribe(this, &Self::PlayMilestoneEffect);
    progression.OnGlobalLevelRateMultipliersChange.Subscribe(this, &Self::PlayMilestoneEffect);

    ExpandGenerator().OnCanExpandChange.Subscribe(this, &Self::ShowButtons);
    // A change of balance alters neither the price nor the offer, so it only switches the button
    // on or off.
    Context().PurchaseCurrencyView().OnCurrencyChange.Subscribe(this, &Self::SetButtonInteractable);
}

std::vector<Renderer*> OpenedGeneratorPanel::SceneryRenderers() const {
    auto renderers = GetNode().GetAllInChildren<Renderer>();
    // A canvas counts as a renderer here and has to be taken out, or the scenery's layer and
    // sorting would be applied to it as well.
    std::erase_if(renderers, [](Renderer* renderer) { return dynamic_cast<Canvas*>(renderer); });
    return renderers;
}

void OpenedGeneratorPanel::SetLevelValues() {
    _levelText->SetText(std::to_string(GetGenerator().Level()));
    ShowYield();
    ShowNextMilestone();
    SetUpgradeValues();
}

// There are two ways to show the yield. While RateNotOverflows holds, the bar follows each cycle
// and the text gives the yield of one cycle. Otherwise the bar stays full and the text gives a
// yield per second.
void OpenedGeneratorPanel::ShowYield() {
    const Generator& generator = GetGenerator();
    const bool isSlow = generator.RateNotOverflows();
    _nextCollectText->SetActive(isSlow);
    _nextCollectSliderFillArea->SetActive(isSlow);
    _nextCollectConstantFillArea->SetActive(!isSlow);
    if (!isSlow) {
        const float cycle = Context().GetGeneratorsModule().Controller().ConstantRate();
        // Power is the yield of one cycle, so dividing by the cycle's length gives the yield per
        // second: 50 in a cycle of 0.5 reads as 100.
        _powerText->SetText(FormatYield(generator.Power() / cycle) + " / s.");
        _nextCollectSlider->SetMaxValue(1);
        _nextCollectSlider->SetValue(1);
        return;
    }

    _powerText->SetText(FormatYield(generator.Power()));
    // The cycle's length is the bar's range, and ShowTimeLeft then sets a value measured against
    // it.
    _nextCollectSlider->SetMaxValue(generator.Rate());
    ShowTimeLeft();
    // A shop that collects by itself does not leave stored currency waiting for a tap, so it goes
    // through Collect here.
    if (generator.AutoCollect() && generator.CurrencyStored() > 0)
        Collect();
    else
        SetCollect();
}

// A factor of 1 means that no milestone of that kind lies ahead. Otherwise the nearer one is
// shown: rate at level 25 and power at 50 announces the rate. When both fall on one level, power
// is shown.
void OpenedGeneratorPanel::ShowNextMilestone() {
    const Generator& generator = GetGenerator();
    const auto rate = generator.NextRateMultiplier();
    const auto power = generator.NextPowerMultiplier();
    if (_levelInfoText)
        _levelInfoText->SetActive(rate.factor != 1 || power.factor != 1);

    const auto announce = [this](std::uint32_t level, std::string_view icon, const std::string& factor) {
        if (_levelInfoText)
            _levelInfoText->SetText(
                fmt::format(R"(<sprite name="Upgrade">{}: <sprite name="{}">x{})", level, icon, factor));
    };
    if (rate.level < power.level && rate.factor != 1) {
        // The rate is the length of a cycle, so a smaller factor is a faster shop: 0.5 is shown as
        // x2.
        announce(rate.level, "Time", Format("{0}", 1 / rate.factor));
        ShowLevelProgress(generator.RateMultiplierLevel(), rate.level);
    } else if (power.factor != 1) {
        announce(power.level, Context().GetGeneratorsModule().CollectCurrency()->Key(),
                 BigNumbersHelper::FormatWithSuffix(power.factor));
        ShowLevelProgress(generator.PowerMultiplierLevel(), power.level);
    }
}

/// The bar is full when one more level reaches the milestone.
void OpenedGeneratorPanel::ShowLevelProgress(std::uint32_t lastMilestone, std::uint32_t nextMilestone) {
    // Both differences are unsigned, so the level must not be below the last milestone, and the
    // next milestone must lie above it.
    const std::uint32_t done = GetGenerator().Level() - lastMilestone;
    // With milestones at 10 and 25, 14 levels are needed: level 17 has 7 of 14, and level 24 fills
    // the bar.
    const std::uint32_t needed = nextMilestone - lastMilestone - 1;
    const bool isFull = done >= needed;
    // When the milestones are one level apart, needed is 0 and the bar counts as full, so
    // GetProgress is not asked to divide by zero.
    _levelSlider->SetValue(isFull ? 1 : BigNumbersHelper::GetProgress(done, needed));
    _levelSliderFillArea->SetActive(!isFull);
    _levelSliderCompletedArea->SetActive(isFull);
}

void OpenedGeneratorPanel::PlayMilestoneEffect() {
    // Sets the flag and reads its old value in one step; a call made while the effect is still
    // playing changes nothing.
    if (std::exchange(_levelMultiplierEffectActive, true))
        return;
    _levelMultiplierFlashRenderer->SetActive(true);
    // One loop fades to 0.7 and the second goes back, 0.3 in all, so the flash is hidden well
    // before the routine below ends the effect at 2.
    Tweens::Fade(_levelMultiplierFlashRenderer, 0.7f, 0.15f)
        .SetEase(Ease::InOutFlash)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { _levelMultiplierFlashRenderer->SetActive(false); });

    _levelMultiplierParticlesSystem->SetActive(true);
    _levelMultiplierParticlesSystem->Play();
    Routines::After(this, 2, [this] {
        _levelMultiplierParticlesSystem->SetActive(false);
        // Only from here on can another milestone play the effect.
        _levelMultiplierEffectActive = false;
    });
}

void OpenedGeneratorPanel::SetUpgradeValues() {
    // Set before anything else, because ShowButtons and CurrentOffer() below choose their button
    // by it. Either multiplier makes the next purchase a boost.
    _offersBoost = GetGenerator().NextLevelPowerMultiplier() != 1 || GetGenerator().NextLevelRateMultiplier() != 1;
    ShowButtons(ExpandGenerator().CanExpand());
    CurrentOffer().infoText->SetText(NextUpgradeLevelsText());
    CurrentOffer().costText->SetText(FormatUpgradeCost());
    SetButtonInteractable();
}

// Leaves one of three buttons showing: the expansion's when the shop can expand, otherwise the
// offer that _offersBoost selects.
void OpenedGeneratorPanel::ShowButtons(bool canExpand) {
    Button& offered = *CurrentOffer().button;
    Button& other = *(_offersBoost ? _upgrade : _boostUpgrade).button;
    offered.SetActive(!canExpand);
    // Both stand in one place, so a finger that holds one as a milestone comes or goes holds the other. The
    // expansion's button is pressed only by a tap of its own.
    if (!canExpand)
        other.HandOverPress(offered);
    // Hidden only after the press has been handed over, not before.
    other.SetActive(false);
    _expandButton->SetActive(canExpand);
}

// Touches only the button on offer. The other one is brought up to date when SetUpgradeValues
// makes it the offer.
void OpenedGeneratorPanel::SetButtonInteractable() {
    CurrentOffer().button->SetEnabled(CanPayUpgrade());
}

std::string OpenedGeneratorPanel::FormatYield(double amount) const {
    return CurrencyView::FormatCurrencyWithTint(*Context().GetGeneratorsModule().CollectCurrency(), amount);
}

void OpenedGeneratorPanel::ShowTimeLeft() {
    const float timeLeft = GetGenerator().NextGenerationTimeLeft();
    // The bar shows the time gone by: a rate of 10 with 3 left gives 7. A negative time left
    // counts as 0, so the value does not pass the bar's maximum.
    _nextCollectSlider->SetValue(GetGenerator().Rate() - std::max(timeLeft, 0.0f));
    _nextCollectText->SetText(BigNumbersHelper::FormatAsTime(timeLeft, true));
}

void OpenedGeneratorPanel::SetCollect() {
    // Only a shop that is collected by hand can be waiting for a tap.
    const bool isWaiting = !GetGenerator().AutoCollect() && GetGenerator().CurrencyStored() > 0;
    if (isWaiting)
        _nextCollectText->SetTerm("Generators_Collect");
    // The colour is set in both cases, but the words only when waiting; the time comes back with
    // the next ShowTimeLeft.
    _nextCollectText->SetColor(isWaiting ? Context().CollectColor() : Context().TimeToCollectColor());
}

void OpenedGeneratorPanel::Generator_OnCurrencyStore() {
    SetCollect();
    if (!GetGenerator().AutoCollect()) {
        _collectPanel->SetActive(true);
        _onCollectShow.Raise();
    }
}

void OpenedGeneratorPanel::Generator_OnCurrencyCollect(double amount) {
    SetCollect();
    if (GetGenerator().RateNotOverflows()) {
        // Formats the amount only when it differs from the last one: collecting 50, 50 and then 75
        // formats 50 once and 75 once.
        if (std::exchange(_currencyCache, amount) != amount)
            _softCurrencyFormatted = FormatYield(amount);
        CurrencyTextEffectPool& texts = ObjectPoolsManager::Instance()->GetCurrencyTextEffectPool();
        texts.Activate(_softCurrencyFormatted, GetCanvas(), {0, -200}, false).GetNode().SetScale(1.5f);
    }
    // The credit is made in both modes, unlike the floating text above. It also leads back to
    // SetButtonInteractable through the counter's change event.
    Context().PurchaseCurrencyView().Add(amount);

    // The particles and the hide event belong to a badge that is showing, so a collection without
    // one passes quietly.
    if (_collectPanel->IsActiveSelf()) {
        _collectPanel->SetActive(false);
        _collectParticles->Play();
        _onCollectHide.Raise();
    }
}

}
