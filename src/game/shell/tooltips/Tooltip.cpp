/*
 * Animates one shared tooltip and arbitrates between the controllers that want it. A controller's
 * `PrepareShow` goes to the manager, which calls its `Show` at once or after the current tooltip
 * has shrunk away; `Show` then uses `Say` to fill and open the tooltip. `OnHidden` closes the loop
 * by handing the tooltip to the waiting controller.
 */
#include "game/shell/tooltips/Tooltip.h"

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float growTime = 0.1f;

}

void Tooltip::Describe(Type<Tooltip>& type) {
    type.Extends<Behaviour>()
        .Field("actionText", &Tooltip::_actionText)
        .Field("rewardText", &Tooltip::_rewardText)
        .Field("iconImage", &Tooltip::_iconImage);
}

void Tooltip::Setup(const std::string& actionText, const std::string& rewardText, Sprite* rewardIcon) {
    _actionText->SetText(actionText);
    _rewardText->SetText(rewardText);
    _iconImage->SetSprite(rewardIcon);
    // The widest need wins: texts of 100 and 80 ask for 160 and 190, so the width is 190.
    const float width = std::max({_actionText->PreferredWidth() + 60, _rewardText->PreferredWidth() + 110, 120.0f});
    GetNode().SetSize({width, GetNode().Size().y});
}

void Tooltip::Show(Node& parent, Vector2 anchoredPosition, std::optional<SortingLayer> layer, int order) {
    // While visible, a repeated call keeps the place, layer and running timer, so a refresh
    // through `Say` changes the texts, icon and width alone.
    if (std::exchange(_isVisible, true))
        return;
    Canvas& canvas = *GetNode().Get<Canvas>();
    // Remembered before the first override; otherwise one controller's layer would become the
    // default of the next.
    if (!_prefabPlace)
        _prefabPlace.emplace(canvas.GetSortingLayer(), canvas.SortingOrder());
    canvas.SetSortingLayer(layer.value_or(_prefabPlace->first));
    canvas.SetSortingOrder(layer ? order : _prefabPlace->second);
    _showTween.Kill();
    GetNode().SetScale(0);
    GetNode().SetParent(&parent);
    GetNode().SetAnchoredPosition(anchoredPosition);
    SetActive(true);
    _showTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(this, 1, growTime))
                     .AppendInterval(TOOLTIP_DURATION)
                     .OnComplete(this, &Tooltip::Hide);
}

void Tooltip::Hide() {
    // The flag falls as shrinking starts, but the node stays active until it ends, so the manager
    // does not count the tooltip as free in between.
    if (!std::exchange(_isVisible, false))
        return;
    _showTween.Kill();
    _showTween = Tweens::Scale(this, 0, growTime).OnComplete(this, [this] {
        SetActive(false);
        GetNode().SetParent(&GetNode().Root());
        // Raised last, because a listener may show the tooltip again at once, and deactivating it
        // afterwards would undo that.
        OnHidden.Raise();
    });
}

void TooltipController::Describe(Type<TooltipController>& type) {
    type.Extends<Behaviour>()
        .FromScene("manager", &TooltipController::_manager)
        .Field("layer", &TooltipController::_layer)
        .Field("order", &TooltipController::_order);
}

void TooltipController::PrepareShow() {
    _manager->ShowTooltip(*this);
}

void TooltipController::Say(const std::string& actionText, const std::string& rewardText, Sprite* rewardIcon) {
    Tooltip& tooltip = _manager->GetTooltip();
    tooltip.Setup(actionText, rewardText, rewardIcon);
    tooltip.Show(GetNode(), {}, _layer, _order);
}

void TooltipManager::Describe(Type<TooltipManager>& type) {
    type.Extends<Behaviour>()
        .Field("powerRewardIcon", &TooltipManager::_powerRewardIcon)
        .Field("rateRewardIcon", &TooltipManager::_rateRewardIcon);
}

Tooltip& TooltipManager::GetTooltip() {
    if (!_tooltip) {
        _tooltip = &Prefab::Named("Tooltip").Instantiate<Tooltip>(this);
        _tooltip->OnHidden.Subscribe(this, &TooltipManager::TooltipHidden);
    }
    return *_tooltip;
}

void TooltipManager::ShowTooltip(TooltipController& controller) {
    const bool isFree = !GetTooltip().IsActiveSelf();
    if (isFree || (_currentTooltipController == &controller && !_waitingTooltipController)) {
        _currentTooltipController = &controller;
        controller.Show();
    } else {
        // There is one waiting place: a newer request replaces an older one.
        _waitingTooltipController = &controller;
        _tooltip->Hide();
    }
}

void TooltipManager::TooltipHidden() {
    _currentTooltipController = std::exchange(_waitingTooltipController, nullptr);
    if (_currentTooltipController)
        _currentTooltipController->Show();
}

}
