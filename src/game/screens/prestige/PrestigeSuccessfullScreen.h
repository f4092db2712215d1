#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class PointerTrigger;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Prestige {
class PrestigeModule;
}

namespace com::Ostavel::Mirefold {

class GameStateModule;
class PrestigeSuccessfullView;

/// Tobrin's greeting in an empty market: a welcome in a new game, and congratulations after a prestige.
class PrestigeSuccessfullScreen : public ScreenOf<PrestigeSuccessfullView> {
public:
    static void Describe(Type<PrestigeSuccessfullScreen>& type);

private:
    void OnShowStart() override;
    void OnPanelArrive() override;
    void OnHideStart() override;
    bool IsNewGame() const;

    /// Author it disabled.
    Handle<PointerTrigger> _closeTrigger;
    /// Crosses the screen against the panel.
    Handle<Node> _titlePanel;
    Handle<Text> _titleText;
    Handle<Text> _infoText;
};

/// Opens the greeting after each load that finds every shop shut.
class PrestigeSuccessfullView : public ViewOf<PrestigeSuccessfullScreen> {
public:
    PrestigeSuccessfullView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<PrestigeSuccessfullView>& type);

    PrestigeModule& GetPrestigeModule() const { return *_prestigeModule; }
    GameStateModule& GetGameStateModule() const { return *_gameStateModule; }

    /// A debug aid, which goes with skipping the tutorials: a new game gets no welcome.
    static inline bool SkipsWelcome = false;

private:
    void Start() override;
    bool IsDue() const;

    PrestigeModule* _prestigeModule = nullptr;
    GameStateModule* _gameStateModule = nullptr;
};

}
