#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Image;
class Slider;
class StylePreset;
class Text;
}

namespace com::Ostavel::Mirefold {

class Card;

/// The tile of one card: its picture, name and level, and the copies gathered towards the next level.
class CardPanel : public Behaviour {
public:
    static void Describe(Type<CardPanel>& type);

    /// Null while it is empty.
    Card* GetCard() const { return _card; }
    bool IsLegendary() const { return _isLegendary; }

    // Binding a card.
    /// Follows the card from now on. One of a locked set shows only its back, as does any with `disableEvents`.
    void Init(Card& card);
    /// For a pack's opening: shows the card with the copies it had before, and does not follow it.
    void InitializeWithQuantity(Card& card, int originQuantity);
    void SetEmpty();

    // Counting up to the card's present copies. Deactivating the tile stops it where it is.
    void StartQuantityAnimation(int originQuantity);
    void StopQuantityAnimation();

    /// Puts the name back in its place, after a change of size.
    void SolveAnchoredPosition();

    // Each also runs the ones after it. Without a number they show the card's present copies.
    void SetCardLevelValues(std::optional<int> quantity = {});
    void SetCardQuantityValues(std::optional<int> quantity = {});
    void SetViewedValues(std::optional<int> quantity = {});

private:
    void Bind(Card& card, bool faceUp);
    void ApplyStyle(const StylePreset& style);
    Routine CountUp(int originQuantity);

    bool _isLegendary = false;
    Handle<Text> _nameText;
    /// Holds all but the back.
    Handle<Node> _front;
    Handle<Image> _fillImage;
    Handle<Image> _strokeImage;
    Handle<Image> _cardImage;
    Handle<Image> _frameImage;
    Handle<Node> _levelPanel;
    Handle<Text> _levelText;
    Handle<Slider> _levelSlider;
    Handle<Image> _levelSliderImage;
    Handle<Node> _levelFull;
    Handle<Text> _quantityText;
    Handle<Node> _newPanel;
    Handle<Image> _cardBack;
    StylePreset* _normalStyle = nullptr;
    StylePreset* _unachievedStyle = nullptr;
    StylePreset* _activeStyle = nullptr;
    bool _disableEvents = false;

    Handle<Card> _card;
    RoutineHandle _countUp;
    Tween _sliderQuantityTweener;
    Tween _textQuantityTweener;
};

}
