#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

class TooltipManager;

/// A small bubble that says what to do and what it gives, for a moment.
class Tooltip final : public Behaviour {
public:
    static constexpr float TOOLTIP_DURATION = 2;

    static void Describe(Type<Tooltip>& type);

    void Setup(const std::string& actionText, const std::string& rewardText, Sprite* rewardIcon);
    /// Each does nothing when it is in that state already. It draws at its prefab's place unless given a layer,
    /// and then at that layer and order.
    void Show(Node& parent, Vector2 anchoredPosition, std::optional<SortingLayer> layer = {}, int order = 0);
    void Hide();

    /// Once it has shrunk away.
    Event<> OnHidden;

private:
    Handle<Text> _actionText;
    Handle<Text> _rewardText;
    Handle<Image> _iconImage;
    Tween _showTween;
    bool _isVisible = false;
    std::optional<std::pair<SortingLayer, int>> _prefabPlace;
};

/// Decides when the scene's tooltip should say something at this node, and what.
class TooltipController : public Behaviour {
public:
    static void Describe(Type<TooltipController>& type);

    /// Asks for the tooltip; Show follows when it is free.
    void PrepareShow();

protected:
    virtual void Show() = 0;
    /// For Show, which may also say nothing.
    void Say(const std::string& actionText, const std::string& rewardText, Sprite* rewardIcon);
    TooltipManager& Manager() const { return *_manager; }

private:
    friend class TooltipManager;

    Handle<TooltipManager> _manager;
    /// A tooltip over the tower draws among its floors, under the bar and whatever screen opens; one that points at
    /// the bar draws over it.
    std::optional<SortingLayer> _layer;
    int _order = 0;
};

/// Lends the scene's one tooltip to one controller at a time.
class TooltipManager final : public Behaviour {
public:
    static void Describe(Type<TooltipManager>& type);

    Tooltip& GetTooltip();
    Sprite* PowerRewardIcon() const { return _powerRewardIcon; }
    Sprite* RateRewardIcon() const { return _rateRewardIcon; }

    /// The one that has it refreshes it; any other waits until it has shrunk away.
    void ShowTooltip(TooltipController& controller);

private:
    void TooltipHidden();

    Sprite* _powerRewardIcon = nullptr;
    Sprite* _rateRewardIcon = nullptr;
    Handle<Tooltip> _tooltip;
    Handle<TooltipController> _currentTooltipController;
    Handle<TooltipController> _waitingTooltipController;
};

}
