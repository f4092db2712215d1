#pragma once

#include "game/shell/menu/MenuPage.h"

namespace com::Ostavel {
class Button;
class CyclicMove;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Prestige {
class PrestigeLocationsModule;
class PrestigeModule;
}

namespace com::Ostavel::Mirefold {

class ConfirmPrestigeView;
class CurrencyExplossionEffectPool;
class LocationView;
class PrestigeCurrencyInfoView;
class PrestigeView;
class SpecialEventEnterButton;

/// The map of the markets, with the clients held and what the next franchise would bring. It also plays the opening
/// of that franchise, from the first client to the reload of the scene.
class PrestigeScreen : public MenuScreenOf<PrestigeView> {
public:
    static void Describe(Type<PrestigeScreen>& type);

    // Both are refused once the prestige has begun.
    void Hide() override;
    void Back() override;

    void ShowPrestigeCurrencyInfo();
    void ShowConfirmPrestige();
    /// The clients fly from that place in the world. There is no way back from here.
    void Prestige(Vector2 originPosition);

    // What the tutorial lifts, hides and points at.
    Button& PrestigeCurrencyButton() const;
    Node& PrestigeCurrencyIcon() const { return *_prestigeCurrencyIcon; }
    Node& PrestigeCurrencyInfoIcon() const { return *_prestigeCurrencyInfoIcon; }
    Node& BonusPanel() const { return *_bonusPanel; }
    Node& PrestigeInfoPanel() const { return *_prestigeInfoPanel; }
    Button& PrestigeButton() const;
    /// Where the template puts the two pills, as anchored positions, to come back to after the tutorial lifts them.
    Vector2 PrestigeCurrencyButtonPlace() const { return _prestigeCurrencyButtonPlace; }
    Vector2 BonusPanelPlace() const { return _bonusPanelPlace; }

private:
    void OnSetup() override;
    void OnShowStart() override;
    void SetPrestigeValues();

    Routine DoPrestige(Vector2 originPosition, double prestigeCurrency);
    Routine ShowPrestigeMapAnimation(Vector2 originPosition, double prestigeCurrency);
    Routine SetCurrentClients(Vector2 originPosition, double currency);
    Routine MovePointerToCurrentLocation();
    /// The first, while the player is nowhere yet.
    LocationView& CurrentEntrance() const;

    Handle<Button> _prestigeCurrencyButton;
    Handle<Text> _prestigeCurrencyText;
    Handle<Node> _prestigeCurrencyIcon;
    Handle<Node> _prestigeCurrencyInfoIcon;
    Handle<Node> _bonusPanel;
    Handle<Text> _bonusText;
    /// In the order of the locations.
    std::vector<Handle<LocationView>> _entrances;
    Handle<Node> _currentEntrancePointer;
    Handle<CyclicMove> _pointerCyclicMove;
    Handle<Text> _prestigeRewardText;
    Handle<Node> _prestigeLockedPanel;
    Handle<Text> _prestigeLockedText;
    Handle<Node> _prestigeInfoPanel;
    Handle<Button> _prestigeButton;
    /// Takes every touch during the prestige.
    Handle<Node> _onPrestigePanel;
    Handle<SpecialEventEnterButton> _specialEventEnterButton;
    Handle<Graphic> _fade;
    Handle<CurrencyExplossionEffectPool> _prestigeCurrencyExplossion;

    // As authored, read at set-up.
    Vector2 _prestigeCurrencyButtonPlace;
    Vector2 _bonusPanelPlace;
    /// The anchored height of the pointer's bobbing part at rest.
    float _restingPointer = 0;

    int _currentEntranceIndex = 0;
    bool _isPrestiging = false;
    bool _haveClientsLanded = false;
};

/// The menu's map tab.
class PrestigeView : public MenuPageOf<PrestigeScreen> {
public:
    PrestigeView() : MenuPageOf(EScreen::Prestige) {}
    static void Describe(Type<PrestigeView>& type);

    PrestigeModule& GetPrestigeModule() const { return *_prestigeModule; }
    PrestigeLocationsModule& GetPrestigeLocationsModule() const { return *_prestigeLocationsModule; }
    ConfirmPrestigeView& GetConfirmPrestigeView() const;
    PrestigeCurrencyInfoView& GetPrestigeCurrencyInfoView() const;

    // What leaves the picture when a prestige begins.
    Node& MenuPanel() const { return *_menuPanel; }
    const std::vector<Handle<Node>>& HideOnPrestige() const { return _hideOnPrestige; }

    /// Whether the player has been introduced to the map. It is for badges and banners: the map itself ignores it.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    Event<> OnEnableChange;

private:
    PrestigeModule* _prestigeModule = nullptr;
    PrestigeLocationsModule* _prestigeLocationsModule = nullptr;
    Handle<ConfirmPrestigeView> _confirmPrestigeView;
    Handle<PrestigeCurrencyInfoView> _prestigeCurrencyInfoView;
    Handle<Node> _menuPanel;
    std::vector<Handle<Node>> _hideOnPrestige;

    bool _enabled = true;
};

}
