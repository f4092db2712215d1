#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/services/deals/DealsModule.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class MenuView;

/// A shortcut that slides in while a deal is on offer, and opens the shop at it.
class DealLink : public Behaviour {
public:
    static void Describe(Type<DealLink>& type);

    void GoToDeal();
    static inline Event<Deal&> OnInteract;

protected:
    void Show(Deal& deal);
    void Hide();

private:
    Handle<MenuView> _menuView;
    Handle<Node> _sidePanel;
    /// Holds its place in the column while the panel slides.
    Handle<Node> _slot;
    Handle<Node> _panel;
    Handle<Image> _iconImage;

    Deal* _deal = nullptr;
    Tween _slide;
};

/// Offers to remove the adverts, until they are removed.
class NoAdsDealSidePanelLink final : public DealLink {
public:
    static void Describe(Type<NoAdsDealSidePanelLink>& type);

private:
    void Start() override;
    void OnDestroy() override { DropCondition(); }
    void Unlock();
    void DropCondition();

    Deal* _noAdsDeal = nullptr;
    std::shared_ptr<IConditionController> _unlockDealConditionController;
};

/// Follows the rotation of deals, with the time each has left.
class SpecialDealSidePanelLink final : public DealLink {
public:
    static void Describe(Type<SpecialDealSidePanelLink>& type);

private:
    void Start() override;
    void FollowCurrentDeal();
    void WriteTime();

    DealsModule* _dealsModule = nullptr;
    Handle<Text> _timeInfoText;
    RoutineHandle _timeUpdate;
};

}
