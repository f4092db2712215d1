/*
 * Keeps a scrolling list of recipe rows in step with the controller's current recipes. Rows are
 * built one per frame, and after a purchase the bought rows leave, missing ones are added and the
 * rest slide into place. A single purchase arrives through two events, first the row's and then
 * the controller's, while buying all lays out the list itself. The two improving flags are raised
 * for a purchase and lowered when the reorder tween completes.
 */
#include "game/screens/market/recipes/ImprovesScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "game/screens/market/recipes/ImprovePanel.h"
#include "game/screens/market/recipes/ImprovesAllConfirmScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void ImprovesScreen::Describe(Type<ImprovesScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("improvesScrollRect", &ImprovesScreen::_improvesScrollRect)
        .Field("improveAllButton", &ImprovesScreen::_improveAllButton)
        .Field("improveAllPurchaseCostText", &ImprovesScreen::_improveAllPurchaseCostText)
        .Field("improvePanelPrefab", &ImprovesScreen::_improvePanelPrefab)
        .Field("improvesAllConfirmScreenPrefab", &ImprovesScreen::_improvesAllConfirmScreenPrefab)
        .Action("ImproveAllPanel", &ImprovesScreen::ImproveAllPanel)
        .Action("PurchaseWarning", &ImprovesScreen::PurchaseWarning);
}

ScrollView& ImprovesScreen::ImprovesScrollRect() const {
    return *_improvesScrollRect;
}

Node& ImprovesScreen::ImprovesPanelsContent() const {
    return _improvesScrollRect->Content();
}

// Throws if the row at this index has not been made yet.
ImprovePanel& ImprovesScreen::GetImprovePanelAt(int index) const {
    return *_rows.at(index);
}

float ImprovesScreen::GetImprovePanelAnchorPosY(int index) {
    // Rows hang downwards from the top of the content: index 0 lies at -100, index 1 at -365 and
    // index 2 at -630.
    return -(static_cast<float>(index) * IMPROVE_PANEL_HEIGHT + IMPROVES_CONTENT_TOP);
}

void ImprovesScreen::ImproveDestroyed(int indexList) {
    std::erase_if(_rows, [](const auto& row) { return row->GetNode().IsBeingDestroyed(); });
    // When buying all, many rows report here, and ImproveAll moves the list once afterwards.
    if (!_isImprovingAll)
        PrepareReorderList(indexList);
}

// Only records the free slot and blocks further purchases. The move starts in
// Controller_OnImprovementApplied, so the row must report before that event arrives.
void ImprovesScreen::PrepareReorderList(int indexList) {
    _isImproving = true;
    _reorderIndex = indexList;
}

void ImprovesScreen::ImproveAllPanel() {
    _improvesAllConfirmScreenPrefab.Instantiate<ImprovesAllConfirmScreen>(this).SetupAndShow(*this);
}

void ImprovesScreen::ImproveAll() {
    if (!Context().CanPurchase()) {
        PurchaseWarning();
        return;
    }
    // Both flags are raised before the purchase, because the events it causes already read them.
    _isImproving = _isImprovingAll = true;
    CurrencyView& counter = Context().PurchaseCurrencyView();
    // Counted before the bought rows go, so that new ones enter below the old end. With 6 rows and
    // 2 bought, the new rows start at positions 6 and 7 and slide up to 4 and 5.
    const int rowsBefore = static_cast<int>(_rows.size());
    int count = 0;
    const double total = Context().ImproveGeneratorsModule().Controller().PurchaseAllAffordableImprovements(
        counter.GetAvailableValue(), count);
    if (count == 0) {
        // Nothing will move, so no tween would lower the flags.
        _isImproving = _isImprovingAll = false;
        return;
    }
    counter.Substract(total);
    ReorderList(0, count, rowsBefore);
    GameAudioController::Instance()->PlaySoftCurrencySpendSound();
}

void ImprovesScreen::PurchaseWarning() {
    const GeneralImprovementsModule& recipes = Context().ImproveGeneratorsModule();
    double total = 0;
    // The shortfall is measured against all current recipes together: costs of 300 and 500 with
    // 200 in hand give 600.
    for (const auto& improvement : recipes.Controller().CurrentImprovements())
        total += improvement->PurchaseCost();
    Context().WarnNotEnoughCurrency(total - recipes.PurchaseCurrency()->Value());
}

void ImprovesScreen::OnSetup() {
    _building = Routines::Run(this, BuildRows());
}

void ImprovesScreen::OnShowStart() {
    ImprovesView& view = Context();
    _improvesScrollRect->ScrollToTop();
    view.ImproveGeneratorsModule().Controller().OnImprovementApplied.Subscribe(
        this, &ImprovesScreen::Controller_OnImprovementApplied);
    for (Event<>* change : {&view.OnEnableChange, &view.OnCanPurchaseChange, &view.OnPurchaseAllImprovesCostChange})
        change->Subscribe(this, &ImprovesScreen::ShowImproveAll);
    // Brings the button and cost up to date with whatever changed before these subscriptions.
    ShowImproveAll();
}

void ImprovesScreen::OnHideStart() {
    _building.Kill();
    Context().ImproveGeneratorsModule().Controller().OnImprovementApplied.UnsubscribeAll(this);
}

Routine ImprovesScreen::BuildRows() {
    while (AddNextRow(static_cast<int>(_rows.size())))
        co_await NextFrame();
}

bool ImprovesScreen::AddNextRow(int position) {
    const Improvements& window = Context().ImproveGeneratorsModule().Controller().CurrentImprovements();
    // The rows match the start of the recipe window in order, so the row count is also the index
    // of the first recipe without a row. The position argument affects only where the row is laid.
    if (_rows.size() >= window.size())
        return false;
    Node& content = ImprovesPanelsContent();
    auto& row = _improvePanelPrefab.Instantiate<ImprovePanel>(content);
    row.GetNode().SetAnchoredY(GetImprovePanelAnchorPosY(position));
    row.Setup(*this, window[_rows.size()]);
    _rows.emplace_back(&row);
    const float rowsEnd = -GetImprovePanelAnchorPosY(static_cast<int>(_rows.size()));
    // The content fits the rows plus the bottom margin: 4 rows end at 1160, which gives 1356. The
    // height never shrinks here, and the width is kept.
    content.SetSizeDelta({content.SizeDelta().x, std::max(content.SizeDelta().y, rowsEnd + IMPROVES_CONTENT_BOTTOM)});
    return true;
}

void ImprovesScreen::Controller_OnImprovementApplied() {
    if (!_isImprovingAll)
        ReorderList(_reorderIndex, 1, static_cast<int>(_rows.size()));
}

void ImprovesScreen::ReorderList(int first, int count, int firstNewPosition) {
    constexpr int mostThatBounce = 3;
    while (AddNextRow(firstNewPosition))
        ++firstNewPosition;

    _reorderTween.Kill();
    _reorderTween = Tweens::Sequence(this);
    for (int position = first; position < std::ssize(_rows); ++position) {
        Node& row = _rows[position]->GetNode();
        const float start = 0.02f * static_cast<float>(position - first);
        // A killed tween can leave a row partly squashed, so each row starts again from full size.
        row.SetScale(1);
        // Each row starts 0.02 s after the one above it, so the fifth waits 0.08 s. It moves for
        // 0.3 s while shrinking to 0.8 and back in 0.1 s. Up to three purchases bounce, and more
        // use a calmer ease.
        _reorderTween
            .Insert(start, Tweens::AnchorMoveY(row, GetImprovePanelAnchorPosY(position), 0.3f)
                               .SetEase(count <= mostThatBounce ? Ease::OutBounce : Ease::OutQuad))
            .Insert(start, Tweens::Scale(row, 0.8f, 0.05f).SetLoops(2, LoopType::Yoyo));
    }
    // Purchases stay blocked until the last row has settled.
    _reorderTween.OnComplete(this, [this] { _isImproving = _isImprovingAll = false; });
}

void ImprovesScreen::ShowImproveAll() {
    const ImprovesView& view = Context();
    _improveAllButton->SetEnabled(view.Enabled() && view.CanPurchase());
    _improveAllPurchaseCostText->SetText(view.FormatCost(view.PurchaseAllImprovesCost()));
}

}
