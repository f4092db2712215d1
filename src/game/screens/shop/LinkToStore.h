#pragma once

#include "game/shell/conditions/ConditionGate.h"
#include "game/shell/menu/MenuView.h"

namespace com::Ostavel {
class Button;
}

namespace com::Ostavel::Mirefold {

class ShopView;

/// A button that leads to the shop from anywhere. It is out of use until its condition is met, and during tutorials.
class LinkToStore : public ConditionGate {
public:
    static void Describe(Type<LinkToStore>& type);

    /// For a screen that must not be left just now.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    void GoToStore();

private:
    void Start() override;
    void Open() override;
    void ApplyState();

    Handle<Button> _linkEventButton;
    EShopGroup _snapToOnShow = EShopGroup::None;
    std::vector<Handle<Node>> _hideOnDisable;
    Handle<ShopView> _storeView;

    bool _isUnlocked = false;
    bool _enabled = true;
};

}
