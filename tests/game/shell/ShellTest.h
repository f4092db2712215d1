#pragma once

#include "drive/Player.h"
#include "engine/scene/Scenes.h"
#include "game/shell/currency/EconomyView.h"
#include "kit/screens/ViewManager.h"
#include "support/GameTest.h"

namespace com::Ostavel::Mirefold {

/// The whole market with no screen open, and a player to tap it.
class ShellTest : public GameTest {
protected:
    ShellTest() {
        BootWholeGame();
        ViewManager::HideAll();
        RunSeconds(1);
    }

    template <class T>
    static T& The() {
        return *Handle<T>(Scenes::Find<T>());
    }
    static CurrencyView& Gems() { return The<EconomyView>().HardCurrencyView(); }

    /// A widget on top of the game, named "Widget".
    template <class T>
    T& Place(std::string yaml) {
        Node& node = Build(std::move(yaml), Scenes::Active().Find("Screens"));
        node.SetName("Widget");
        return *Handle<T>(node.Get<T>());
    }
    void TapWhenReady(std::string_view target) {
        player.Until(target, 30);
        player.Tap(target);
    }

    Drive::Player player{clock};
};

}
