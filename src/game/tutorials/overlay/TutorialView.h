#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "game/state/Framework.h"
#include "game/tutorials/overlay/StoryText.h"

namespace com::Ostavel {
class Canvas;
class VerticalDraggableCamera;
}

namespace com::Ostavel::HalcyraFramework::inline Economy {
class CurrencyController;
}

namespace com::Ostavel::Mirefold {

class GeneratorPanel;
class GeneratorsView;

/// What every tutorial draws through: a dark overlay, Tobrin's panel, a line of instruction, a hand and a gift.
/// It lifts above the overlay exactly what the player may touch.
class TutorialView final : public Behaviour {
public:
    using Canvases = std::vector<Handle<Canvas>>;
    using Nodes = std::vector<Handle<Node>>;

    static void Describe(Type<TutorialView>& type);

    VerticalDraggableCamera& GetDraggableCamera() const;
    /// Set by the tutorial that is running, so that no other starts over it.
    bool IsInUse() const { return _isInUse; }
    void SetInUse(bool inUse) { _isInUse = inUse; }

    // The overlay. It takes every tap from the moment it is asked for.
    /// Calls back once it is dark, unless it is hidden first.
    void Show(Callback onComplete = {}, float delay = 0);
    /// The same, for a routine to wait on.
    Routine Darken(float delay = 0);
    void Hide();
    bool IsVisible() const { return _isVisible; }
    /// At the start of the fade.
    Event<> OnHide;

    // Words.
    /// Ends when the player has left the last line. `onTextNext` hears of each line that is left.
    Routine ShowStory(const Story& texts, bool showOverlay, std::function<void(int)> onTextNext = {});
    void HideStory();
    void ShowAction(const Term& textKey, bool showOverlay);
    void HideAction();

    // The hand. Its offset is in world units.
    void ShowUiHand(NodeRef target, Vector2 offset, float rotation, float scale);
    void HideUiHand();
    /// For a target in the world. Here the offset is in the target's own units.
    void ShowGameHand(NodeRef target, Vector2 offset, float rotation, float scale, int sortingOrder = 0,
                      MaskInteraction maskInteraction = MaskInteraction::None);
    void HideGameHand();

    // Lifting. Putting back what is not lifted does nothing.
    void ShowRectTransform(NodeRef rect);
    void HideRectTransform(NodeRef rect);
    void ShowGeneratorPanel(GeneratorPanel& panel);
    void HideGeneratorPanel(GeneratorPanel& panel);
    void ShowCanvas(const Canvases& canvases);
    void HideCanvas(const Canvases& canvases);
    void ShowEntrancePanel();
    void HideEntrancePanel();
    static void ShowComponents(const Nodes& nodes);
    static void HideComponents(const Nodes& nodes);
    static void EnableCanvas(const Canvases& canvases);
    static void DisableCanvas(const Canvases& canvases);

    /// Ends when the player has tapped the gift and its amount has floated away.
    Routine ShowCurrencyGift(CurrencyController& currency, double amount);
    /// Destroys what was made on first use.
    void Clean();

private:
    struct RectTransformOrigin {
        Handle<Node> rect;
        Handle<Node> parent;
        int siblingIndex;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
    };

    Node& Furniture(Handle<Node>& piece, std::string_view name);
    void SlideOut(Handle<Node> panel, Tween& slide, float y);
    void SetEntranceMaskLayer(std::string_view layer);

    Handle<GeneratorsView> _generatorsView;
    Handle<VerticalDraggableCamera> _draggableCamera;
    Handle<Image> _overlay;
    Handle<Node> _frontCanvas;
    /// Closes whatever would lie open under the overlay.
    Event<> _beforeShow;

    Handle<Node> _gameHand;
    Handle<Node> _uiHand;
    Handle<Node> _storyTextPanel;
    Handle<Node> _actionTextPanel;
    Handle<Node> _currencyGift;
    Handle<Node> _currencyTextEffect;
    bool _isVisible = false;
    bool _isInUse = false;
    Tween _overlayTweener;
    Tween _storyTweener;
    Tween _actionTweener;
    std::vector<RectTransformOrigin> _visibleComponents;
    std::vector<std::pair<Handle<Renderer>, SortingLayer>> _liftedEntrance;
};

}
