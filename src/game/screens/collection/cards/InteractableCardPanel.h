#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class Button;
}

namespace com::Ostavel::Mirefold {

class Card;
class CardInfoView;
class CardPanel;

/// A card in a list. It says when the card can be upgraded, and a tap opens the card's popup.
class InteractableCardPanel : public Behaviour {
public:
    static void Describe(Type<InteractableCardPanel>& type);

    /// Once.
    void Setup(Card& card, CardInfoView& cardInfoView);
    /// Also acknowledges the card's news.
    void ShowCardInfo();
    void SetShowInfoButton();

    /// Whether the card has news for the player.
    bool Notify() const { return _notify; }
    void SetNotify(bool notify);
    static inline Event<InteractableCardPanel&> OnNotifyChanges;

private:
    void OnEnable() override { Follow(); }
    void OnDisable() override;

    void Follow();
    void OnQuantityChange();
    void OnLevelChange();
    bool HasUpgradeHint() const;

    Handle<Button> _showInfoButton;
    Handle<Node> _levelUpText;
    Handle<Node> _notifyIcon;

    bool _notify = false;
    Handle<Card> _card;
    Handle<CardInfoView> _cardInfoView;
    Handle<CardPanel> _cardPanel;
};

}
