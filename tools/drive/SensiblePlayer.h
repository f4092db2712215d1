#pragma once

#include "Player.h"
#include "game/state/player/FtueStateController.h"

namespace com::Ostavel {
class ScreenBehaviour;
}

namespace com::Ostavel::Drive {

/// Plays the market as an eager newcomer would: reads what Tobrin says, taps where his hand points, answers the
/// popups, and otherwise collects and buys whatever is on offer, scrolling up and down the tower. While the festival
/// runs, each visit begins there.
class SensiblePlayer {
public:
    struct Habits {
        /// Watches every video it is offered.
        bool videos = false;
        /// Pays the store now and then, as a modest paying player would, and spends its gems in the shop.
        bool purchases = false;
    };

    explicit SensiblePlayer(Player& player) : _player(player) {}
    SensiblePlayer(Player& player, Habits habits) : _player(player), _habits(habits) {}

    /// Takes one look, does one thing, and lets a moment pass.
    void TakeTurn();
    /// Takes turns until that much time has passed. With `every`, prints a `pace` line at such intervals of play.
    void Play(double seconds, double every = 0);

private:
    bool FollowTutorial();
    /// Goes to the festival at the start of a visit, and back to the market once its round is done or half the visit
    /// has gone.
    bool VisitFestival();
    bool WantsFestival() const;
    /// A video offered on the topmost screen, and the advert while it plays.
    bool WatchVideo();
    /// Once in a while, the side links whose prizes wait to be claimed.
    bool VisitSideLinks();
    /// Once in a while in the market, the store: when there is something to pay for or gems to spend.
    bool GoShopping();
    /// In the store: the purchase planned, then time jumps while the gems last, going down the list.
    bool Shop();
    /// The store's own sheet: paid when asked for, or else cancelled.
    bool AnswerStoreSheet();
    /// Whether the gems that a purchase brings have come.
    void NoteGrant();
    /// A franchise, once no tutorial leads there, when it would at least double the income.
    bool OpenFranchise();
    void NoteProgress();
    void NoteFestival();
    void NoteClaim();
    void PrintPace();
    bool AnswerScreen();
    void RunMarket();
    void Scroll();
    /// The close button of the topmost screen, or the back key, in turn.
    bool CloseTopmost();
    /// Taps the first that is within reach.
    bool TapAny(std::initializer_list<std::string_view> targets);

    Player& _player;
    Habits _habits;
    enum class EPlan { None, StarterDeal, PiggyBank, GemPack };
    // Starts at half the wait, so that the store and the side links take turns.
    int _turnsSinceShopping = 300;
    bool _isShopping = false;
    EPlan _plan = EPlan::None;
    int _shoppingTurns = 0;
    int _shoppingDrags = 0;
    bool _isPaying = false;
    /// The gems at the moment of paying, until the purchase's gems have come; and what it cost.
    std::optional<double> _gemsWhenPaid;
    double _pricePaid = 0;
    int _turnsSincePaid = 0;
    double _playStart = 0;
    double _playSeconds = 0;
    int _videosOnScreen = 0;
    bool _hasLeftFestival = false;
    // Starts high, so that a visit looks for the festival at once.
    int _turnsSinceFestivalLook = 1000;
    bool _wasInFestival = false;
    bool _isShortOfGems = false;
    int _tapsSinceScroll = 0;
    bool _isGoingDown = true;
    const ScreenBehaviour* _screen = nullptr;
    int _turnsOnScreen = 0;
    std::string _handTarget;
    Mirefold::EFirstTimeFlowStep _handStep{};
    int _tapsUnderHand = 0;
    int _closings = 0;
    int _turnsSinceSideLinks = 0;
    int _sideLink = 0;
    // For the pace lines: the shops' levels at the last turn, and the play time of the last buy or claim.
    std::uint64_t _levels = 0;
    double _lastProgress = 0;
    double _longestIdle = 0;
    int _progressCount = 0;
    int _turns = 0;
    std::string _lastTap;
    int _sameTaps = 0;
    std::string _futileTap;
    int _futileUntil = 0;
};

}
