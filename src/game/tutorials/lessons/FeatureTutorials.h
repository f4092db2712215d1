/*
 * Declares one controller for each feature lesson, built on a shared base that is given the
 * lesson's module type. Script holds the lesson, and where LockFeature is overridden it opens or
 * shuts the feature by whether the lesson is completed. The views are bound from the scene and the
 * buttons as fields, through Describe.
 */
#pragma once

#include "game/tutorials/lessons/TutorialController.h"

/// \file
/// The tutorials that follow the guided challenges. Each unlocks the feature it explains.

namespace com::Ostavel {
class Button;
class PointerTrigger;
}

namespace com::Ostavel::Mirefold {

class CardInfoView;
class CardsPackConfirmPurchaseView;
class CardsView;
class ImprovesView;
class OpenCardsPacksView;
class PrestigeScreen;
class PrestigeView;
class ShopView;
class TapEventsView;

class TapEventsTutorialController final : public TutorialControllerOf<TapEventsTutorialModule> {
public:
    static void Describe(Type<TapEventsTutorialController>& type);

    // True from the moment the lesson has its turn until just before it completes; the wait for
    // the turn does not count.
    bool IsActive() const { return _isActive; }

private:
    Routine Script() override;

    Handle<TapEventsView> _tapEventsView;
    Handle<PointerTrigger> _startEventTrigger;
    bool _isActive = false;
};

class GeneralImprovementsTutorialController final : public TutorialControllerOf<GeneralImprovementsTutorialModule> {
public:
    static void Describe(Type<GeneralImprovementsTutorialController>& type);

private:
    void LockFeature(bool isCompleted) override;
    Routine Script() override;

    Handle<ImprovesView> _improvesView;
    Handle<Button> _improvesButton;
};

/// Holds the saves back from the gift to the end, so that a run cut short can be played again.
class PurchaseCardsTutorialController final : public TutorialControllerOf<PurchaseCardsTutorialModule> {
public:
    static void Describe(Type<PurchaseCardsTutorialController>& type);

    // Static, so listeners need no controller at hand. Raised when the turn comes, before the
    // first step is registered.
    static inline Event<> OnTutorialPurchaseCardsStart;

private:
    void LockFeature(bool isCompleted) override;
    Routine Script() override;
    // The three parts run in this order, and each builds on what the one before left locked or
    // shown.
    Routine ShowDeck();
    Routine GiveGems();
    Routine BuyChest();
    // Passing false also saves at once, so it belongs after the purchase.
    void HoldSaves(bool held);

    Handle<CardsView> _cardsView;
    Handle<CardInfoView> _cardInfoView;
    Handle<ShopView> _storeView;
    Handle<CardsPackConfirmPurchaseView> _cardsPackConfirmPurchaseView;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<Button> _cardsButton;
    Handle<Button> _storeButton;
};

/// Restores nothing at its end, since the prestige reloads the scene.
class PrestigeTutorialController final : public TutorialControllerOf<PrestigeTutorialModule> {
public:
    static void Describe(Type<PrestigeTutorialController>& type);

private:
    void LockFeature(bool isCompleted) override;
    Routine Script() override;
    Routine ExplainMap(PrestigeScreen& map);
    // Called with the index of the story line that the player leaves.
    void LeaveLine(PrestigeScreen& map, int line);

    Handle<PrestigeView> _prestigeView;
    Handle<Button> _prestigeButton;
};

}
