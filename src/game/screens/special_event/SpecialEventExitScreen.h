#pragma once

#include "framework/core/scenes/Scene.h"
#include "game/shell/menu/MenuPage.h"

namespace com::Ostavel::Mirefold {

class SpecialEventExitView;

/// The page of the event's menu that leads back to the main game.
class SpecialEventExitScreen : public MenuScreenOf<SpecialEventExitView> {
public:
    static void Describe(Type<SpecialEventExitScreen>& type);

    void ReturnToGameScene();

private:
    void OnShowStart() override;

    Scene* _backScene = nullptr;
};

class SpecialEventExitView : public MenuPageOf<SpecialEventExitScreen> {
public:
    SpecialEventExitView() : MenuPageOf(EScreen::Prestige) {}
    static void Describe(Type<SpecialEventExitView>& type) { type.Extends<ScreenView>(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    Event<> OnEnableChange;

private:
    bool _enabled = true;
};

/// The event scene's menu, which has a tab for the way out.
class SpecialEventMenuView : public MenuView {
public:
    static void Describe(Type<SpecialEventMenuView>& type);

    void ShowSpecialEventExitView() { ShowTab(_specialEventExit); }
    void SwitchSpecialEventExitView() { SwitchTab(_specialEventExit); }
    void ShowSpecialEventExitLockedWarning() { ShowLockedWarning(_specialEventExit); }

private:
    Tab _specialEventExit;
};

}
