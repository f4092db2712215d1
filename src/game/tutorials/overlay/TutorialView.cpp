/*
 * Stages a tutorial over the game with a fading overlay, sliding text panels, pointing hands and a
 * gift. Things are raised above the overlay by moving them under the front canvas or by changing
 * their sorting layer, and go back to a recorded origin or to fixed layers. Panels, hands and gift
 * are made by Furniture on first use and kept until Clean. Each overlay fade or panel slide kills
 * the one before it, so that two never pull at the same thing, and _isVisible tells whether the
 * overlay has been asked for, not whether it is dark yet.
 */
#include "game/tutorials/overlay/TutorialView.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/effects/CurrencyTextEffect.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float slideTime = 0.25f;
// The anchored height from which the story panel rises to 0, and to which it sinks again.
constexpr float sunkStory = -600;
/// Keeps the sky behind the ground while both are on one layer.
constexpr int backgroundDepth = 1000;

template <class Things>
void SetAllActive(const Things& things, bool active) {
    for (const auto& thing : things)
        thing->SetActive(active);
}

}

void TutorialView::Describe(Type<TutorialView>& type) {
    type.Extends<Behaviour>()
        .FromScene("generatorsView", &TutorialView::_generatorsView)
        .FromScene("draggableCamera", &TutorialView::_draggableCamera)
        .Field("beforeShow", &TutorialView::_beforeShow)
        .Field("overlay", &TutorialView::_overlay)
        .Field("frontCanvas", &TutorialView::_frontCanvas);
}

VerticalDraggableCamera& TutorialView::GetDraggableCamera() const {
    return *_draggableCamera;
}

void TutorialView::Show(Callback onComplete, float delay) {
    _beforeShow.Raise();
    // When the overlay has been asked for already, the callback runs at once, even if the fade is
    // still under way, and the delay goes unused.
    if (std::exchange(_isVisible, true)) {
        if (onComplete)
            onComplete();
        return;
    }
    _overlay->SetAlpha(0);
    _overlay->SetActive(true);
    _overlayTweener.Kill();
    _overlayTweener = Tweens::Fade(_overlay, 0.8f, fadeTime).SetDelay(delay);
    if (onComplete)
        _overlayTweener.OnComplete(this, std::move(onComplete));
}

Routine TutorialView::Darken(float delay) {
    // Read before Show sets the flag. Only the call that started the fade waits for it; a later
    // one ends at once.
    const bool wasVisible = _isVisible;
    Show({}, delay);
    if (!wasVisible)
        co_await _overlayTweener.End();
}

void TutorialView::Hide() {
    // A second Hide stops here, so OnHide is raised once for each showing.
    if (!std::exchange(_isVisible, false))
        return;
    _overlayTweener.Kill();
    _overlayTweener = Tweens::Fade(_overlay, 0, fadeTime).OnComplete(this, [this] { _overlay->SetActive(false); });
    OnHide.Raise();
}

Routine TutorialView::ShowStory(const Story& texts, bool showOverlay, std::function<void(int)> onTextNext) {
    if (showOverlay)
        co_await Darken();
    _storyTweener.Kill();
    const Handle<StoryText> panel = Furniture(_storyTextPanel, "StoryTextPanel").Get<StoryText>();
    // Clear drops the subscribers of OnStoryEnd, so it has to come before the wait at the end of
    // this routine. It leaves OnTextNext alone, which is why that is cleared separately.
    panel->Clear();
    panel->OnTextNext.Clear();
    if (onTextNext)
        panel->OnTextNext.Subscribe(this, std::move(onTextNext));
    _storyTextPanel->SetAnchoredY(sunkStory);
    _storyTextPanel->SetActive(true);
    _storyTweener = Tweens::AnchorMoveY(_storyTextPanel, 0, slideTime);
    co_await _storyTweener.End();
    panel->Begin(texts);
    // Begin never raises the event itself, since leaving the last line takes a tap, so nothing is
    // missed by starting to wait after it.
    co_await Raised(panel->OnStoryEnd);
}

void TutorialView::HideStory() {
    SlideOut(_storyTextPanel, _storyTweener, sunkStory);
}

void TutorialView::ShowAction(const Term& textKey, bool showOverlay) {
    // The key is captured by value because the slide may start only after the fade, when the
    // caller's term may be gone.
    const auto slideIn = [this, textKey] {
        Node& panel = Furniture(_actionTextPanel, "ActionTextPanel");
        panel.SetAnchoredPosition({0, -148});
        panel.GetInChildren<Text>()->SetTerm(textKey);
        panel.SetActive(true);
        _actionTweener.Kill();
        _actionTweener = Tweens::AnchorMoveY(panel, 4, 0.2f);
    };
    showOverlay ? Show(slideIn) : slideIn();
}

void TutorialView::HideAction() {
    SlideOut(_actionTextPanel, _actionTweener, -300);
}

void TutorialView::SlideOut(Handle<Node> panel, Tween& slide, float y) {
    if (!panel)
        return;
    slide.Kill();
    // The handle is copied into the callback, so the panel is still switched off if the member has
    // been emptied meanwhile. A new slide kills this one, and a panel shown again is therefore not
    // switched off by it.
    slide = Tweens::AnchorMoveY(panel, y, slideTime).OnComplete(this, [panel] { panel->SetActive(false); });
}

void TutorialView::ShowUiHand(NodeRef target, Vector2 offset, float rotation, float scale) {
    Node& hand = Furniture(_uiHand, "UiTutorialHand");
    Canvas::FollowCamera();
    // Switched off here and on again at the end, so that a component which reads the scale in
    // OnEnable, as PointingHand does, sees the new one.
    hand.SetActive(false);
    // The hand joins the target's canvas as its last child, to be drawn over the target. The
    // target must therefore lie under a canvas.
    hand.SetParent(&target->GetInParents<Canvas>()->GetNode());
    hand.SetAsLastSibling();
    hand.SetPosition(target->Position() + offset);
    hand.SetWorldRotation(rotation);
    hand.SetScale(scale);
    hand.SetActive(true);
}

void TutorialView::HideUiHand() {
    if (!_uiHand)
        return;
    _uiHand->SetActive(false);
    // Taken back from the target's canvas, so that it does not share that canvas's fate.
    _uiHand->SetParent(_frontCanvas);
}

void TutorialView::ShowGameHand(NodeRef target, Vector2 offset, float rotation, float scale, int sortingOrder,
                                MaskInteraction maskInteraction) {
    Node& hand = Furniture(_gameHand, "GameTutorialHand");
    hand.SetParent(target.Get());
    // Local to the target, so the parent has to be set first.
    hand.SetLocalPosition(offset);
    hand.SetWorldRotation(rotation);
    hand.SetScale(scale);
    // With both defaults the picture keeps the settings it has; giving either argument sets both.
    if (sortingOrder != 0 || maskInteraction != MaskInteraction::None) {
        const Handle<SpriteRenderer> picture = hand.GetInChildren<SpriteRenderer>();
        picture->SetSortingOrder(sortingOrder);
        picture->SetMaskInteraction(maskInteraction);
    }
    hand.SetActive(true);
}

void TutorialView::HideGameHand() {
    if (_gameHand)
        _gameHand->SetActive(false);
}

void TutorialView::ShowRectTransform(NodeRef rect) {
    // A second lift would record the front canvas as the place to return to.
    if (rect->Parent() == _frontCanvas)
        return;
    // Recorded before the move, which changes the parent and the sibling index.
    _visibleComponents.push_back(
        {rect.Get(), rect->Parent(), rect->SiblingIndex(), rect->AnchoredPosition(), rect->SizeDelta()});
    rect->SetParent(_frontCanvas, true);
    // The first child is drawn beneath its siblings, so hands and panels on this canvas stay over
    // the lifted rect.
    rect->SetSiblingIndex(0);
}

void TutorialView::HideRectTransform(NodeRef rect) {
    const auto origin =
        std::ranges::find_if(_visibleComponents, [&](const auto& lifted) { return lifted.rect == rect.Get(); });
    if (origin == _visibleComponents.end())
        return;
    // With no parent to return to, the rect stays under the front canvas and only its record is
    // dropped.
    if (origin->parent) {
        rect->SetParent(origin->parent);
        // The index counts among the old parent's children, so it means something only once the
        // rect is back there.
        rect->SetSiblingIndex(origin->siblingIndex);
        rect->SetSizeDelta(origin->sizeDelta);
        rect->SetAnchoredPosition(origin->anchoredPosition);
    }
    _visibleComponents.erase(origin);
}

void TutorialView::ShowGeneratorPanel(GeneratorPanel& panel) {
    // The panel is captured by reference and has to outlive the fade. If the overlay is hidden
    // before the fade ends, the layers are never changed.
    Show([&panel] {
        panel.SetSortingLayerId(SortingLayer::Named("Tutorial"));
        panel.SetCanvasSortingLayerId(SortingLayer::Named("Tutorial"));
    });
}

void TutorialView::HideGeneratorPanel(GeneratorPanel& panel) {
    // These layers are fixed, not remembered, so a panel from other layers would not return to
    // them.
    panel.SetSortingLayerId(SortingLayer::Named("Layout"));
    panel.SetCanvasSortingLayerId(SortingLayer::Named("Default"));
}

// Several lifts may be asked for while the overlay fades in, and only the first would be told of its end.
void TutorialView::ShowCanvas(const Canvases& canvases) {
    Show();
    for (const auto& canvas : canvases)
        canvas->SetSortingLayer(SortingLayer::Named("Tutorial"));
}

void TutorialView::HideCanvas(const Canvases& canvases) {
    for (const auto& canvas : canvases)
        canvas->SetSortingLayer(SortingLayer::Named("UI"));
}

void TutorialView::ShowEntrancePanel() {
    Show();
    // A filled list means the entrance is up already; a second pass would record Tutorial as the
    // layer to go back to and lose the real one.
    if (!_liftedEntrance.empty())
        return;
    for (Renderer* renderer : _generatorsView->Entrance().GetAllInChildren<Renderer>()) {
        _liftedEntrance.emplace_back(renderer, renderer->GetSortingLayer());
        // Checked while the renderer is still on its old layer. An order of 5 becomes -995, below
        // a ground piece at 3, though both now share Tutorial.
        if (renderer->GetSortingLayer() == SortingLayer::Named("Background"))
            renderer->SetSortingOrder(renderer->SortingOrder() - backgroundDepth);
        renderer->SetSortingLayer(SortingLayer::Named("Tutorial"));
    }
    SetEntranceMaskLayer("Tutorial");
}

void TutorialView::HideEntrancePanel() {
    // The list is emptied as it is read, so the next ShowEntrancePanel can lift again.
    for (const auto& [renderer, layer] : std::exchange(_liftedEntrance, {})) {
        if (!renderer)
            continue;
        renderer->SetSortingLayer(layer);
        // The recorded layer tells which renderers were pushed back: -995 returns to 5.
        if (layer == SortingLayer::Named("Background"))
            renderer->SetSortingOrder(renderer->SortingOrder() + backgroundDepth);
    }
    SetEntranceMaskLayer("Default");
}

void TutorialView::SetEntranceMaskLayer(std::string_view layer) {
    _generatorsView->Entrance().GetInChildren<SpriteMask>()->SetSortingLayer(SortingLayer::Named(layer));
}

void TutorialView::ShowComponents(const Nodes& nodes) {
    SetAllActive(nodes, true);
}

void TutorialView::HideComponents(const Nodes& nodes) {
    SetAllActive(nodes, false);
}

void TutorialView::EnableCanvas(const Canvases& canvases) {
    SetAllActive(canvases, true);
}

void TutorialView::DisableCanvas(const Canvases& canvases) {
    SetAllActive(canvases, false);
}

Routine TutorialView::ShowCurrencyGift(CurrencyController& currency, double amount) {
    co_await Darken();
    // A handle of its own keeps the gift within reach after the waits below, even if the member
    // has been emptied.
    const Handle<Node> gift = &Furniture(_currencyGift, "CurrencyGift");
    gift->SetScale(0);
    gift->SetActive(true);
    GameAudioController::Instance()->PlayBagAppearSound();
    co_await Tweens::Scale(gift, 1, 0.5f).SetEase(Ease::OutBack).End();
    ShowUiHand(gift, {-0.075f, -0.15f}, 330, 2);
    co_await Raised(gift->Get<PointerTrigger>()->OnClick);

    HideUiHand();
    // The amount is added at the tap, before the effects play, so it does not depend on their
    // finishing.
    currency.Add(amount);
    // The burst starts where the finger is, or at the gift when no touch position is available.
    CurrencyView::Of(currency)->CurrencyExplossion(
        amount, Scenes::Find<PointerInputController>()->GetTouchWorldPosition().value_or(gift->Position()));
    GameAudioController::Instance()->PlayBagOpenSound();
    Tweens::Scale(gift, 0, 0.15f).OnComplete(this, [gift] { gift->SetActive(false); });

    Node& effect = Furniture(_currencyTextEffect, "CurrencyTextEffect");
    effect.SetAnchoredPosition({});
    effect.SetActive(true);
    effect.Get<CurrencyTextEffect>()->Play(currency.Model().FormatCurrency(amount), false,
                                           [&effect] { effect.SetActive(false); });
    // Play's callback switches the effect off, and that is what ends this routine.
    co_await Raised(effect.OnDeactivate);
}

void TutorialView::Clean() {
    const auto destroy = [this](Handle<Node>& piece, const Tween& slide) {
        // The member is emptied first, so the next use makes a fresh piece even while the old one
        // is still sliding.
        const Handle<Node> node = std::exchange(piece, nullptr);
        // A panel in mid-slide is destroyed when the slide ends rather than vanishing on the spot.
        if (node && slide.IsActive())
            slide.OnComplete(this, [node] { node->Destroy(); });
        else if (node)
            node->Destroy();
    };
    destroy(_storyTextPanel, std::exchange(_storyTweener, {}));
    destroy(_actionTextPanel, std::exchange(_actionTweener, {}));
    // These pieces are given no slide to wait for, so they go at once.
    for (Handle<Node>* piece : {&_gameHand, &_uiHand, &_currencyGift, &_currencyTextEffect})
        destroy(*piece, {});
}

// The member is taken by reference, so the node made here is found again by later calls.
Node& TutorialView::Furniture(Handle<Node>& piece, std::string_view name) {
    if (!piece)
        piece = &Prefab::Named(name).Instantiate(_frontCanvas);
    return *piece;
}

}
