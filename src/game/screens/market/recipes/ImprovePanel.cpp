/*
 * Runs one recipe row: it shows the target, cost and effect, and lets the player buy. Setup gives
 * the row its recipe, and while enabled the row follows the recipe, the currency counter and the
 * view's enabled state to keep its button up to date. When the recipe is applied, the row destroys
 * itself and tells the screen which slot became free.
 */
#include "game/screens/market/recipes/ImprovePanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/shell/audio/GameAudioController.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void ImprovePanel::Describe(Type<ImprovePanel>& type) {
    type.Extends<Behaviour>()
        .Field("targetNameText", &ImprovePanel::_targetNameText)
        .Field("image", &ImprovePanel::_image)
        .Optional("purchaseButton", &ImprovePanel::_purchaseButton)
        .Optional("descriptionText", &ImprovePanel::_descriptionText)
        .Optional("purchaseCostText", &ImprovePanel::_purchaseCostText)
        .Optional("notifyIcon", &ImprovePanel::_notifyIcon)
        .Action("Purchase", &ImprovePanel::Purchase);
}

void ImprovePanel::Setup(ImprovesScreen& screen, std::shared_ptr<Improvement> improvement) {
    _screen = &screen;
    _improvement = std::move(improvement);
    const ImprovesView& view = screen.Context();
    // A null target means the recipe applies to all generators, which have their own icon and
    // texts.
    const Generator* target = _improvement->Target();
    _image->SetSprite(target ? target->Model().Icon() : view.GetGeneratorsView().AllGeneratorsIcon());
    if (_purchaseCostText)
        _purchaseCostText->SetText(view.FormatCost(_improvement->PurchaseCost()));
    WriteTexts();
    Localization::OnLocalizeEvent.Subscribe(this, &ImprovePanel::WriteTexts);
    // A row that was already active got its OnEnable before it had a recipe, and that call did
    // nothing, so it is repeated here.
    if (IsActiveAndEnabled())
        OnEnable();
}

// Only for rows whose prefab has the button, because the field is optional.
Button& ImprovePanel::PurchaseButton() const {
    return *_purchaseButton;
}

void ImprovePanel::Purchase() {
    const ImprovesView& view = _screen->Context();
    // No purchase starts while the list is still moving from the last one.
    if (_screen->IsImproving() || !view.Enabled())
        return;
    CurrencyView& counter = view.PurchaseCurrencyView();
    const double cost = _improvement->PurchaseCost();
    // The controller is asked only if the counter covers the cost. With a cost of 120 and 90 on
    // the counter, the warning gets 30.
    if (!counter.CanSpend(cost) || !view.ImproveGeneratorsModule().Controller().PurchaseImprovement(*_improvement)) {
        view.WarnNotEnoughCurrency(cost - counter.CurrencyValue());
        return;
    }
    // The row may already be on its way out after the purchase, so these last steps use locals and
    // the audio instance, not its fields.
    counter.Substract(cost);
    GameAudioController::Instance()->PlayBuyRecipeSound();
}

void ImprovePanel::OnEnable() {
    if (!_improvement)
        return;
    ShowButtonState();
    // Emplacing drops the previous owner along with its subscriptions, so a second OnEnable does
    // not double them.
    Tracked* const owner = &_following.emplace();
    ImprovesView& view = _screen->Context();
    _improvement->OnImprovementApplied.Subscribe(owner, [this](int index) { Improvement_OnImprovementApplied(index); });
    view.PurchaseCurrencyView().OnCurrencyChange.Subscribe(owner, [this] { ShowButtonState(); });
    view.OnEnableChange.Subscribe(owner, [this] { ShowButtonState(); });
}

void ImprovePanel::OnDisable() {
    _following.reset();
    if (_notifyIcon)
        _notifyIcon->SetActive(false);
}

void ImprovePanel::WriteTexts() {
    const Generator* target = _improvement->Target();
    const float multiplier = _improvement->PowerMultiplier();
    _targetNameText->SetText(target ? target->Model().Name() : Localization::Translate("Improves_AllGenerators_Title"));
    if (_descriptionText)
        _descriptionText->SetText(
            target ? Localization::Translate("Improves_Generator_Description", multiplier, target->Model().Name())
                   : Localization::Translate("Improves_AllGenerators_Description", multiplier));
}

void ImprovePanel::ShowButtonState() {
    if (!_purchaseButton)
        return;
    const ImprovesView& view = _screen->Context();
    const bool canBuy = view.Enabled() && view.PurchaseCurrencyView().CanSpend(_improvement->PurchaseCost());
    _purchaseButton->SetEnabled(canBuy);
    // The icon marks only affordable recipes past the view's index: at 7, recipe 8 gets it and
    // recipe 7 does not.
    if (_notifyIcon)
        _notifyIcon->SetActive(canBuy && view.NewImproveGlobalIndex() < _improvement->GlobalIndex());
}

void ImprovePanel::Improvement_OnImprovementApplied(int listIndex) {
    SetActive(false);
    // Must come before ImproveDestroyed, which finds the row to drop by its node being destroyed.
    GetNode().Destroy();
    _screen->ImproveDestroyed(listIndex);
}

}
