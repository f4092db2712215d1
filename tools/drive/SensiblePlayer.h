#pragma once

#include "Player.h"
#include "game/state/player/FtueStateController.h"

namespace com::Ostavel {
class ScreenBehaviour;
}

namespace com::Ostavel::Drive {

/// Plays the market as an eager newcomer would: reads what Tobrin says, taps where his hand points, answers the
/// popups, and otherwise collects and buys whatever is on offer, scrolling up and down the tower.
class SensiblePlayer {
public:
    explicit SensiblePlayer(Player& player) : _player(player) {}

    /// Takes one look, does one thing, and lets a moment pass.
    void TakeTurn();
    /// Takes turns until that much time has passed.
    void Play(double seconds);

private:
    bool FollowTutorial();
    bool AnswerScreen();
    void RunMarket();
    void Scroll();
    /// The close button of the topmost screen, or the back key, in turn.
    bool CloseTopmost();
    /// Taps the first that is within reach.
    bool TapAny(std::initializer_list<std::string_view> targets);

    Player& _player;
    int _tapsSinceScroll = 0;
    bool _isGoingDown = true;
    const ScreenBehaviour* _screen = nullptr;
    int _turnsOnScreen = 0;
    std::string _handTarget;
    Mirefold::EFirstTimeFlowStep _handStep{};
    int _tapsUnderHand = 0;
    int _closings = 0;
};

}
