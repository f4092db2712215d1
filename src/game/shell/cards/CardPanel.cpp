/*
 * Draws one card's tile and keeps it in step with the card. Init and InitializeWithQuantity both
 * go through Bind, which empties the tile before it takes the new card; only Init subscribes to
 * changes. Updates then run down a chain, from level to quantity to viewed state, and an optional
 * number passed along it stands in for the card's own copies. The count-up uses that number to
 * replay a gain step by step, so a card must be bound before it starts.
 */
#include "game/shell/cards/CardPanel.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/core/log/Log.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/CardModel.h"
#include "kit/buttons/StylePreset.h"

namespace com::Ostavel::Mirefold {

void CardPanel::Describe(Type<CardPanel>& type) {
    type.Extends<Behaviour>()
        .Field("isLegendary", &CardPanel::_isLegendary)
        .Field("nameText", &CardPanel::_nameText)
        .Field("front", &CardPanel::_front)
        .Field("fillImage", &CardPanel::_fillImage)
        .Field("strokeImage", &CardPanel::_strokeImage)
        .Field("cardImage", &CardPanel::_cardImage)
        .Field("frameImage", &CardPanel::_frameImage)
        .Field("levelPanel", &CardPanel::_levelPanel)
        .Field("levelText", &CardPanel::_levelText)
        .Field("levelSlider", &CardPanel::_levelSlider)
        .Field("levelSliderImage", &CardPanel::_levelSliderImage)
        .Field("levelFull", &CardPanel::_levelFull)
        .Field("quantityText", &CardPanel::_quantityText)
        .Field("newPanel", &CardPanel::_newPanel)
        .Field("cardBack", &CardPanel::_cardBack)
        .Field("normalStyle", &CardPanel::_normalStyle)
        .Field("unachievedStyle", &CardPanel::_unachievedStyle)
        .Field("activeStyle", &CardPanel::_activeStyle)
        .Field("disableEvents", &CardPanel::_disableEvents);
}

// Whether the card is enabled is read once, here. A tile left face down has no subscriptions, so
// it needs another Init to turn over.
void CardPanel::Init(Card& card) {
    const bool faceUp = card.Enabled() && !_disableEvents;
    Bind(card, faceUp);
    if (!faceUp)
        return;
    SetCardLevelValues();
    // The lambdas call without a number, so each update shows the card's present copies.
    card.OnLevelChange.Subscribe(this, [this] { SetCardLevelValues(); });
    card.OnQuantityChange.Subscribe(this, [this] { SetCardQuantityValues(); });
    card.OnViewed.Subscribe(this, [this] { SetViewedValues(); });
}

// The flag stays set on this tile, so a later Init would show only the back.
void CardPanel::InitializeWithQuantity(Card& card, int originQuantity) {
    _disableEvents = true;
    Bind(card, true);
    SetCardLevelValues(originQuantity);
}

void CardPanel::SetEmpty() {
    // The count reads the card at each step, so it has to end before the card is let go.
    _countUp.Kill();
    _nameText->SetText("");
    if (const auto card = std::exchange(_card, nullptr)) {
        card->OnLevelChange.UnsubscribeAll(this);
        card->OnQuantityChange.UnsubscribeAll(this);
        card->OnViewed.UnsubscribeAll(this);
    }
}

// A second start replaces the first, so two counts never run on one tile.
void CardPanel::StartQuantityAnimation(int originQuantity) {
    _countUp.Kill();
    _countUp = Routines::Run(this, CountUp(originQuantity)).KillOn(GetNode().OnDeactivate);
}

void CardPanel::StopQuantityAnimation() {
    _countUp.Kill();
    // The slide can end anywhere, but the pulse is completed so that the text is not left
    // enlarged. The card's real numbers are written last.
    _sliderQuantityTweener.Kill();
    _textQuantityTweener.Complete();
    SetCardQuantityValues();
}

void CardPanel::SolveAnchoredPosition() {
    _nameText->GetNode().SetAnchoredPosition({0, 70});
    _nameText->GetNode().SetSizeDelta({-40, 40});
}

void CardPanel::SetCardLevelValues(std::optional<int> quantity) {
    _levelPanel->SetActive(_card->IsOwned());
    if (_card->IsOwned()) {
        _levelText->SetText(std::to_string(_card->Level()));
        ApplyStyle(*_normalStyle);
        SetCardQuantityValues(quantity);
        return;
    }
    // A card not owned shows an empty bar, 0 of 1. The quantity is ignored, and its text stays
    // blank as Bind left it.
    ApplyStyle(*_unachievedStyle);
    _strokeImage->SetColor(_unachievedStyle->StrokeColor());
    _levelSlider->SetActive(true);
    _levelSlider->SetMaxValue(1);
    _levelSlider->SetValue(0);
    _levelFull->SetActive(false);
}

// With 3 copies and a cost of 5, the bar stands at 3 of 5 and the text reads 3/5. With 7 copies
// the bar gives way to the full marker and the text reads 7/5, or the Max term if the card is at
// its rarity's highest level.
void CardPanel::SetCardQuantityValues(std::optional<int> quantity) {
    if (!_card) {
        Log::Exception(std::logic_error("CardPanel.SetCardQuantityValues() => _card object is null"));
        return;
    }
    const int copies = quantity.value_or(_card->Quantity());
    const int cost = _card->NextLevelCardsQuantityCost();
    const bool isFull = copies >= cost;
    _levelFull->SetActive(isFull);
    _levelSlider->SetActive(!isFull);
    if (!isFull) {
        _levelSlider->SetMaxValue(static_cast<float>(cost));
        _levelSlider->SetValue(static_cast<float>(copies));
    }
    if (isFull && _card->Level() >= _card->Model().Rarity().MaxLevel())
        _quantityText->SetTerm("Max");
    else
        _quantityText->SetText(Format("{0}/{1}", copies, cost));
    SetViewedValues(copies);
}

void CardPanel::SetViewedValues(std::optional<int> quantity) {
    if (!_card->IsOwned())
        return;
    _newPanel->SetActive(!_card->Viewed());
    // A viewed card with 3 of 5 copies is calm. With 5 of 5, or while it is still unviewed, it
    // gets the active stroke.
    const bool isCalm = _card->Viewed() && quantity.value_or(_card->Quantity()) < _card->NextLevelCardsQuantityCost();
    _strokeImage->SetColor((isCalm ? _normalStyle : _activeStyle)->StrokeColor());
}

void CardPanel::Bind(Card& card, bool faceUp) {
    // Drops the subscriptions to the previous card while the tile still points at it.
    SetEmpty();
    _card = &card;
    const CardModel& model = card.Model();
    _nameText->SetText(model.Name());
    _cardImage->SetSprite(model.Picture());
    _frameImage->SetSprite(model.Rarity().FrameSprite());
    _cardBack->SetSprite(model.Rarity().BackSprite());
    // Cleared here because a face-down or unowned card never reaches the code that sets them.
    _quantityText->SetText("");
    _newPanel->SetActive(false);
    _front->SetActive(faceUp);
    _cardBack->SetActive(!faceUp);
}

// Leaves out the stroke, whose colour depends on the viewed state or, for a card not owned, is set
// by the caller.
void CardPanel::ApplyStyle(const StylePreset& style) {
    _nameText->SetColor(style.BaseTextColor());
    _quantityText->SetColor(style.BaseTextColor());
    _fillImage->SetColor(style.BaseColor());
    _levelSliderImage->SetColor(style.BaseColor());
    _cardImage->SetColor(style.InnerPanelColor());
}

Routine CardPanel::CountUp(int originQuantity) {
    constexpr float step = 0.2f;
    co_await NextFrame();
    const auto origin = static_cast<float>(originQuantity);
    if (_levelSlider->MaxValue() > origin) {
        GameAudioController::Instance()->PlayCardQuantitySliderSound();
        // The bar stops at its maximum. From 8 copies to 14 with a maximum of 10, it slides to 10
        // in (10 - 8) * 0.2 = 0.4 seconds, while the text goes on from 9 to 14. A bar already full
        // at the start gets neither slide nor sound.
        const float target = std::min(_levelSlider->MaxValue(), static_cast<float>(_card->Quantity()));
        _sliderQuantityTweener =
            Tweens::Slide(_levelSlider, target, std::max(target - origin, 0.0f) * step).SetEase(Ease::Linear);
        co_await Seconds(step);
    }
    // The card's quantity is read again at each step, so copies gained meanwhile are counted too.
    for (int copies = originQuantity + 1; copies <= _card->Quantity(); ++copies) {
        SetCardQuantityValues(copies);
        // Ends the last pulse first, so that the next grows from the resting size. Two loops of
        // 0.1 seconds, out and back, fill one step.
        _textQuantityTweener.Complete();
        _textQuantityTweener =
            Tweens::Scale(_quantityText, 1.2f, step / 2).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(step);
    }
}

}
