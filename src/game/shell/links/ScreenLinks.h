/*
 * Declares the links whose press opens a screen. Each adds a scene handle and a public action to
 * SidePanelLink, which decides when the link appears. Some also change what happens at the start,
 * by overriding AnnouncesUnconditionalUnlock or Reveal.
 */
#pragma once

#include "game/shell/links/SidePanelLink.h"

/// \file
/// The links that open a screen and show nothing of their own.

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

class CardsModule;
class DailyMissionsView;
class ExpandGeneratorsView;
class GlobalInfoView;
class ObjectivesView;
class SpinWheelView;

class DailyMissionsSidePanelLink final : public SidePanelLink {
public:
    static void Describe(Type<DailyMissionsSidePanelLink>& type);
    void ShowDailyMissions();

private:
    Handle<DailyMissionsView> _dailyMissionsView;
};

class SpinWheelSidePanelLink final : public SidePanelLink {
public:
    static void Describe(Type<SpinWheelSidePanelLink>& type);
    void ShowSpinWheel();

    // One event for the whole class, so a listener can subscribe without having the link itself.
    static inline Event<> OnInteract;

private:
    Handle<SpinWheelView> _spinWheelView;
};

class ExpandGeneratorsSidePanelLink final : public SidePanelLink {
public:
    static void Describe(Type<ExpandGeneratorsSidePanelLink>& type);
    void ShowExpandGenerators();

private:
    // Without a condition, this link still raises OnUnlock with false once the modules have
    // loaded.
    bool AnnouncesUnconditionalUnlock() const override { return true; }

    Handle<ExpandGeneratorsView> _expandGeneratorsView;
};

class ObjectivesSidePanelLink final : public SidePanelLink {
public:
    static void Describe(Type<ObjectivesSidePanelLink>& type);
    void ShowObjectives();

private:
    bool AnnouncesUnconditionalUnlock() const override { return true; }

    Handle<ObjectivesView> _objectivesView;
};

/// Its cards icon is grey until the player owns a card that helps every shop.
class GlobalInfoLink final : public SidePanelLink {
public:
    static void Describe(Type<GlobalInfoLink>& type);
    void ShowGlobalInfo();

    static inline Event<> OnInteract;

private:
    void Reveal() override;
    void SetCardsState();

    // Filled in through Describe. Reveal uses it without a null check, so it must be set by then.
    CardsModule* _cardsModule = nullptr;
    Handle<GlobalInfoView> _globalInfoView;
    Handle<Image> _cardsIcon;
    // Cards owned at the reveal, plus those gained since.
    int _countActiveCards = 0;
};

}
