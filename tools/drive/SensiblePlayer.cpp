#include "SensiblePlayer.h"

#include "Sight.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/road_map/RoadMapView.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/screens/special_event/SpecialEventExitScreen.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/state/player/FtueStateController.h"
#include "game/state/shop/ShopModule.h"
#include "game/state/special_event/missions/EventMissionsModule.h"
#include "game/tutorials/overlay/PointingHand.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ViewManager.h"
#include "platform/services/ads/HouseAdvert.h"

namespace com::Ostavel::Drive {
namespace {

using namespace Mirefold;

std::string Target(Vector2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string TargetAt(const Node& node) {
    return Target(Sight::Flip(Camera::Main()->WorldToScreen(node.Position())));
}

/// Play time over all the `play` commands of a run.
double played = 0;

/// The market's figures at the last pace line made there, for the lines made at the festival.
struct MarketFigures {
    double coins = 0;
    double income = 0;
    int shops = 0;
    int prestiges = 0;
    std::string location;
    double multiplier = 0;
    double next = 0;
};
std::optional<MarketFigures> market;
/// The festival's rounds claimed, and the missions left in the present one, when last seen.
int festivalRounds = 0;
int festivalMissionsLeft = 0;
/// Their names, or "-".
std::string festivalMissionsTodo = "-";

/// Purchases with money whose gems have come, and what they cost, over all the `play` commands of a run.
int purchasesMade = 0;
double moneySpent = 0;
/// What cracking the piggy bank would pay, when last seen in the market.
double piggyBank = 0;
/// The local day of the last purchase with money: besides the starter deal, a day has at most one.
std::optional<long> dayOfLastPurchase;
/// Gems are bought only by one who has spent some, and so knows what they are for.
bool hasSpentGems = false;

/// How many turns a player gives one screen, or one place under the hand, before deciding it leads nowhere.
constexpr int patientTurns = 40;
/// A screen that has just opened may still be bringing its buttons in.
constexpr int settlingTurns = 5;

/// Whether the festival's scene is the one played, as of the turn's start.
bool isInFestival = false;

/// Null outside the festival's scene.
const EventMissionsController* FestivalMissions() {
    if (!isInFestival)
        return nullptr;
    const auto* missions = Resources::Find<EventMissionsModule>("FestivalMissionsModule");
    return missions && missions->IsInitialized() && missions->HasController() ? &missions->Controller() : nullptr;
}

bool IsMissionLeft(std::string_view key) {
    const EventMissionsController* missions = FestivalMissions();
    return missions && std::ranges::any_of(missions->CurrentMissions(), [&](const auto& mission) {
               return mission->Model().Key() == key && !mission->Completed();
           });
}

bool IsAdvertPlaying() {
    const HouseAdvert* advert = Scenes::Find<HouseAdvert>();
    return advert && advert->GetNode().IsActiveInHierarchy();
}

bool IsPlayedByTapping() {
    const auto screen = ViewManager::CurrentScreen();
    if (screen == ViewManager::EScreen::TapEvent_BoxingBag || screen == ViewManager::EScreen::TapEvent_MagicalDrum)
        return true;
    const auto& screens = ViewManager::CurrentScreens();
    return !screens.empty() && dynamic_cast<const OpenCardsPacksScreen*>(screens.back().Get());
}

long Today() {
    return static_cast<long>(std::floor(Time::Local() / 86400));
}

/// The market's gems; none elsewhere.
double Gems() {
    const CurrencyController* gems = isInFestival ? nullptr : EconomyModule::FindCurrency("HardCurrency");
    return gems ? gems->Value() : 0;
}

/// The first number in a price as the store writes it, such as "$2.99".
double PriceIn(std::string_view text) {
    const auto digit = std::ranges::find_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return digit == text.end() ? 0 : std::atof(std::string(digit, text.end()).c_str());
}

const ShopModule* FindShop() {
    const auto* shop = Resources::Find<ShopModule>("ShopModule");
    return shop && shop->IsInitialized() ? shop : nullptr;
}

/// The first gem pack that costs money.
const CurrencyPack* FirstGemPack() {
    const ShopModule* shop = FindShop();
    if (!shop)
        return nullptr;
    const auto& packs = shop->Settings().CurrencyPacks();
    const auto pack = std::ranges::find_if(packs, [](const CurrencyPack* pack) { return !pack->IsFree(); });
    return pack == packs.end() ? nullptr : *pack;
}

/// The cheapest thing the shop sells for gems that `play` buys: a time jump.
double CheapestTimeJump() {
    const ShopModule* shop = FindShop();
    double cheapest = std::numeric_limits<double>::infinity();
    for (TimeJump* jump : shop ? shop->Settings().TimeJumps() : std::vector<TimeJump*>{})
        cheapest = std::min<double>(cheapest, jump->Price().Ammount());
    return cheapest;
}

/// Whether the piggy bank pays at least as many gems for its price as the first gem pack does for its own.
bool IsPiggyBankWorthIt() {
    const auto* bank = Resources::Find<PiggyBankModule>("PiggyBankModule");
    const CurrencyPack* pack = FirstGemPack();
    if (!bank || !bank->IsInitialized() || !pack || !bank->Controller().CanCrack())
        return false;
    const double bankPrice = PriceIn(bank->Settings().IapProduct().CurrentLocalizedPrice());
    const double packPrice = PriceIn(pack->IapProduct()->CurrentLocalizedPrice());
    return packPrice > 0 && bank->Controller().CurrencyReward() * packPrice >= pack->RewardValue() * bankPrice;
}

bool IsStarterDealOffered() {
    const auto* deals = Resources::Find<DealsModule>("DealsModule");
    const Deal* deal = deals && deals->IsInitialized() ? deals->Controller().CurrentDeal() : nullptr;
    return deal && deal == &deals->Settings().StarterDeal();
}

bool CanBuyRecipe() {
    const ImprovesView* recipes = Scenes::Find<ImprovesView>();
    return recipes && recipes->Enabled() && recipes->CanPurchase();
}

/// A point on the deepest floor's such thing that is within reach, and not greyed.
std::optional<Vector2> FindDeepest(const Sight& sight, std::string_view target) {
    std::optional<Vector2> deepest;
    for (const Sight::Finding& finding : sight.Find(target)) {
        const Button* button = finding.node->Get<Button>();
        if (finding.reach && (!button || button->Enabled()) && (!deepest || finding.reach->y > deepest->y))
            deepest = finding.reach;
    }
    return deepest;
}

}

void SensiblePlayer::Play(double seconds, double every) {
    const double start = Time::Real();
    _playStart = start;
    _playSeconds = seconds;
    const double startPlayed = played;
    _lastProgress = played;
    _longestIdle = 0;
    _progressCount = 0;
    double nextPace = every;
    for (const double end = start + seconds; Time::Real() < end;) {
        TakeTurn();
        played = startPlayed + (Time::Real() - start);
        if (every > 0 && Time::Real() - start >= nextPace) {
            PrintPace();
            nextPace += every;
        }
    }
}

void SensiblePlayer::TakeTurn() {
    ++_turns;
    isInFestival = Scenes::Find<SpecialEventMenuView>() != nullptr;
    // An advert that pays is watched to its end.
    if (_habits.videos && IsAdvertPlaying()) {
        _player.Wait(0.2);
        return;
    }
    if (!AnswerStoreSheet() && !FollowTutorial() && !AnswerScreen() && !VisitSideLinks() && !GoShopping() &&
        !OpenFranchise() && !VisitFestival())
        RunMarket();
    _player.Wait(0.2);
    NoteProgress();
    NoteFestival();
    NoteGrant();
}

void SensiblePlayer::NoteProgress() {
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    if (!tower || !tower->IsInitialized())
        return;
    std::uint64_t levels = 0;
    for (const auto& shop : tower->GetGeneratorsModule().Controller().Generators())
        levels += shop->Level();
    // The stalls' levels are not the shops'.
    if (isInFestival != _wasInFestival) {
        _wasInFestival = isInFestival;
        _levels = levels;
        return;
    }
    // A prestige lowers the levels; only a rise is a purchase.
    if (levels > _levels) {
        _sameTaps = 0;
        _lastProgress = played;
        ++_progressCount;
    }
    _levels = levels;
    _longestIdle = std::max(_longestIdle, played - _lastProgress);
}

/// Every turn at the festival, so that a line made after leaving it tells what was claimed just before.
void SensiblePlayer::NoteFestival() {
    // Not once the turn has left the festival's scene.
    const EventMissionsController* missions = Scenes::Find<SpecialEventMenuView>() ? FestivalMissions() : nullptr;
    if (!missions)
        return;
    festivalRounds = missions->CurrentMissionsSetIndex();
    festivalMissionsLeft = missions->AllMissionsSetsCompleted() ? 0 : missions->MissionsLeft();
    festivalMissionsTodo.clear();
    for (const auto& mission : missions->CurrentMissions()) {
        if (!mission->Completed())
            festivalMissionsTodo += (festivalMissionsTodo.empty() ? "" : ",") + mission->Model().Key();
    }
    if (festivalMissionsTodo.empty())
        festivalMissionsTodo = "-";
}

void SensiblePlayer::NoteClaim() {
    _lastProgress = played;
    ++_progressCount;
}

/// One line of figures: the play time so far, the balance, the income per second without boosts, the shops open, the
/// franchises, the market, and the purchases and claims since the last line with the longest time without any; then
/// where it is played, the festival's rounds claimed and missions left, the store's purchases so far and what they
/// cost, and what the piggy bank would pay. At the festival, the market's figures are those it had when last seen.
void SensiblePlayer::PrintPace() {
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    if (!tower || !tower->IsInitialized())
        return;
    if (!isInFestival) {
        const GeneratorsModule& generators = tower->GetGeneratorsModule();
        MarketFigures now;
        for (const auto& shop : generators.Controller().Generators()) {
            now.income += shop->Level() > 0 ? shop->GetPowerPerSecond(true) : 0;
            now.shops += shop->Level() > 0 ? 1 : 0;
        }
        const auto& prestige = tower->GetPrestigeLocationsModule().Prestige().Controller();
        now.coins = generators.PurchaseCurrency()->Value();
        now.prestiges = prestige.PrestigesCount();
        now.location = tower->CurrentLocation().Key();
        now.multiplier = prestige.CurrentPrestigeMultiplier();
        now.next = prestige.PrestigeMultiplier();
        market = now;
        const auto* bank = Resources::Find<PiggyBankModule>("PiggyBankModule");
        piggyBank = bank && bank->IsInitialized() ? bank->Controller().CurrencyReward() : 0;
    }
    if (!market)
        return;
    fmt::print(
        "pace played={:.0f} coins={:.4g} income={:.4g} shops={} prestiges={} location={} multiplier={:.4g} "
        "next={:.4g} acts={} idle={:.0f} scene={} rounds={} left={} todo={} bought={} paid={:.2f} piggy={:.0f}\n",
        played, market->coins, market->income, market->shops, market->prestiges, market->location, market->multiplier,
        market->next, _progressCount, _longestIdle, isInFestival ? "festival" : "market", festivalRounds,
        festivalMissionsLeft, festivalMissionsTodo, purchasesMade, moneySpent, piggyBank);
    std::fflush(stdout);
    _progressCount = 0;
    _longestIdle = 0;
}

bool SensiblePlayer::VisitSideLinks() {
    // Every two minutes of play or so in the market; the festival's missions are shorter.
    const int turnsBetweenVisits = isInFestival ? 150 : 600;
    if (++_turnsSinceSideLinks < turnsBetweenVisits || !ViewManager::CurrentScreens().empty())
        return false;
    _turnsSinceSideLinks = 0;
    if (isInFestival) {
        // A chest for the mission that asks for one, from the festival's own shop.
        const int link = ++_sideLink % 3;
        return TapAny({link == 0 ? "Missions/Link" : link == 1 ? "Bar/Cards" : "Bar/Store"});
    }
    const int link = ++_sideLink % (_habits.videos ? 3 : 2);
    return TapAny({link == 1 ? "Left/Missions" : link == 0 ? "Left/Objectives" : "Right/Boost"});
}

bool SensiblePlayer::WantsFestival() const {
    return !_hasLeftFestival && Time::Real() - _playStart < _playSeconds / 2;
}

bool SensiblePlayer::VisitFestival() {
    if (!ViewManager::CurrentScreens().empty())
        return false;
    // Its link is looked for now and then: a look costs.
    constexpr int turnsBetweenLooks = 25;
    if (!isInFestival) {
        if (!WantsFestival() || ++_turnsSinceFestivalLook < turnsBetweenLooks)
            return false;
        _turnsSinceFestivalLook = 0;
        return TapAny({"Left/Festival/Link"});
    }
    const EventMissionsController* missions = FestivalMissions();
    const bool isRoundOver = missions && !missions->CanTakeReward() &&
                             (missions->AllMissionsSetsCompleted() || missions->IsCooldownActive());
    if (!isRoundOver && WantsFestival())
        return false;
    _hasLeftFestival = true;
    return TapAny({"Market/Link"});
}

bool SensiblePlayer::WatchVideo() {
    if (!_habits.videos || _videosOnScreen >= 4)
        return false;
    for (const Sight::Finding& finding : Sight().Tappables()) {
        const WatchVideoButton* video = finding.node->Get<WatchVideoButton>();
        if (video && video->Enabled()) {
            ++_videosOnScreen;
            _player.Tap(Target(*finding.reach));
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::GoShopping() {
    constexpr int turnsBetweenTrips = 600;
    if (!_habits.purchases || ++_turnsSinceShopping < turnsBetweenTrips || !ViewManager::CurrentScreens().empty() ||
        isInFestival)
        return false;
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    if (!tower || !tower->IsInitialized())
        return false;
    _turnsSinceShopping = 0;
    // What is paid for with money: the starter deal while it is offered; else, at most once a day, the piggy bank
    // when it is worth its price, or the first gem pack once the gems that it had are spent.
    const bool isSpent = Gems() < CheapestTimeJump();
    const bool hasPaidToday = dayOfLastPurchase == Today();
    _plan = IsStarterDealOffered()                      ? EPlan::StarterDeal
            : hasPaidToday                              ? EPlan::None
            : IsPiggyBankWorthIt()                      ? EPlan::PiggyBank
            : isSpent && hasSpentGems && FirstGemPack() ? EPlan::GemPack
                                                        : EPlan::None;
    if (_plan == EPlan::None && isSpent)
        return false;
    _shoppingTurns = 0;
    _shoppingDrags = 0;
    _isShopping = TapAny({"Bar/Store"});
    return _isShopping;
}

bool SensiblePlayer::Shop() {
    // The store keeps where it was scrolled: a trip starts at its top, and goes down once.
    constexpr int flicksToTop = 2;
    constexpr int mostDrags = 14;
    constexpr int mostTurns = 150;
    if (++_shoppingTurns > mostTurns || _gemsWhenPaid)
        return _gemsWhenPaid.has_value() && _shoppingTurns <= mostTurns;
    if (_shoppingDrags < flicksToTop) {
        ++_shoppingDrags;
        _player.Drag("540,700", "540,1700", 0.2);
        return true;
    }
    const char* planned = _plan == EPlan::StarterDeal ? "StarterDealDealPanel/Card/Buy"
                          : _plan == EPlan::PiggyBank ? "PiggyBank/Front/Buy"
                          : _plan == EPlan::GemPack   ? "CurrencyPackPanel[1]/Buy"
                                                      : nullptr;
    if (planned && TapAny({planned})) {
        _plan = EPlan::None;
        _isPaying = true;
        return true;
    }
    // The time jumps, the dearest first, while the gems last; they are the end of the list.
    const ShopModule* shop = FindShop();
    const auto& jumps = shop ? shop->Settings().TimeJumps() : std::vector<TimeJump*>{};
    bool areJumpsInSight = false;
    for (size_t i = jumps.size(); i-- > 0;) {
        const std::string target = fmt::format("TimeJumpPanel[{}]/Buy", i + 1);
        areJumpsInSight = areJumpsInSight || _player.CanTap(target);
        if (jumps[i]->Price().Ammount() <= Gems() && TapAny({target})) {
            hasSpentGems = true;
            return true;
        }
    }
    if (areJumpsInSight || _shoppingDrags >= flicksToTop + mostDrags)
        return false;
    ++_shoppingDrags;
    _player.Drag("540,1500", "540,800", 0.6);
    return true;
}

bool SensiblePlayer::AnswerStoreSheet() {
    if (!_habits.purchases || !_player.CanTap("@PurchaseSheet_Buy"))
        return false;
    if (!_isPaying)
        return TapAny({"@PurchaseSheet_Cancel"});
    _isPaying = false;
    _pricePaid = _player.Sees("Panel/Product/Price") ? PriceIn(_player.TextOf("Panel/Product/Price")) : 0;
    _gemsWhenPaid = Gems();
    _turnsSincePaid = 0;
    dayOfLastPurchase = Today();
    return TapAny({"@PurchaseSheet_Buy"});
}

void SensiblePlayer::NoteGrant() {
    if (!_gemsWhenPaid)
        return;
    // Whatever `play` pays for brings gems. A purchase that brings none in a minute has failed.
    constexpr int turnsToGrant = 300;
    if (Gems() > *_gemsWhenPaid) {
        ++purchasesMade;
        moneySpent += _pricePaid;
        NoteClaim();
        _gemsWhenPaid.reset();
    } else if (++_turnsSincePaid > turnsToGrant) {
        _gemsWhenPaid.reset();
    }
}

bool SensiblePlayer::OpenFranchise() {
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    if (!tower || !tower->IsInitialized() || !FtueStateController::FinishedTutorial() || isInFestival)
        return false;
    const auto& prestige = tower->GetPrestigeLocationsModule().Prestige().Controller();
    return prestige.PrestigeAvailable() && prestige.PrestigeMultiplier() >= 2 * prestige.CurrentPrestigeMultiplier() &&
           TapAny({"Bar/Prestige"});
}

bool SensiblePlayer::FollowTutorial() {
    if (TapAny({"StoryTextPanel/Tap"}))
        return true;
    const PointingHand* hand = Scenes::Find<PointingHand>();
    if (!hand || !hand->IsActiveInHierarchy()) {
        _tapsUnderHand = 0;
        return false;
    }
    const std::string target = TargetAt(hand->GetNode());
    const auto step = FtueStateController::CurrentFirstTimeFlowStep();
    _tapsUnderHand = target == _handTarget && step == _handStep ? _tapsUnderHand + 1 : 0;
    _handTarget = target;
    _handStep = step;
    // Taps that lead nowhere land on something over the hand's target: every other turn goes to clearing it away.
    if (_tapsUnderHand >= patientTurns && _tapsUnderHand % 2 == 1)
        return false;
    _player.Tap(target);
    return true;
}

bool SensiblePlayer::AnswerScreen() {
    const auto& screens = ViewManager::CurrentScreens();
    if (screens.empty()) {
        _turnsOnScreen = 0;
        // A trip to the store ends when the store has gone, whatever closed it.
        _isShopping = false;
        // The road map opens over the market by itself, and is not stacked; the back key would offer to quit.
        // So can other panels that are no screen: whatever covers the market's bar is closed.
        const RoadMapView* roadMap = Scenes::Find<RoadMapView>();
        const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
        const bool isCovered =
            tower && tower->IsInitialized() && _player.Sees("Bar/Home") && !_player.CanTap("Bar/Home");
        if ((roadMap && roadMap->IsVisible()) || _tapsUnderHand >= patientTurns || isCovered)
            return TapAny({"Close"});
        return false;
    }
    const ScreenBehaviour* top = screens.back().Get();
    _turnsOnScreen = top == _screen ? _turnsOnScreen + 1 : 0;
    _videosOnScreen = top == _screen ? _videosOnScreen : 0;
    _screen = top;
    if (_isShopping && dynamic_cast<const ShopScreen*>(top)) {
        if (_turnsOnScreen < settlingTurns || Shop())
            return true;
        _isShopping = false;
        return CloseTopmost();
    }
    // A screen that is still there after all that has nothing more to give.
    if (_turnsOnScreen >= patientTurns)
        return CloseTopmost();
    // Money is not spent: short of gems, the purchases that need them are given up for this visit.
    const NoHardCurrencyScreen* shortOfGems = Scenes::Find<NoHardCurrencyScreen>();
    if (shortOfGems && shortOfGems->GetNode().IsActiveInHierarchy()) {
        _isShortOfGems = true;
        return CloseTopmost();
    }
    if (_isShortOfGems && dynamic_cast<const CardsPackConfirmPurchaseScreen*>(top))
        return CloseTopmost();
    // A tap event, or the opening of chests, is played by tapping.
    if (IsPlayedByTapping()) {
        _player.Tap("540,1000");
        return true;
    }
    if (CanBuyRecipe() && TapAny({"ImprovePanel[1]/Buy"}))
        return true;
    // A time jump offered for gems, by one who spends them.
    if (_habits.purchases && dynamic_cast<const PromoteTimeJumpScreen*>(top) && _turnsOnScreen >= settlingTurns &&
        _player.Sees("Action/Face/Price") && Gems() >= PriceIn(_player.TextOf("Action/Face/Price")) &&
        TapAny({"@PromoteTimeJump_Buy"})) {
        hasSpentGems = true;
        return true;
    }
    if (WatchVideo())
        return true;
    // The festival's cards, and a chest from its shop for the missions that ask for one or for more cards.
    if (isInFestival && !_isShortOfGems &&
        (TapAny({"@Cards_LevelUp", "@Cards_Upgrade"}) ||
         ((IsMissionLeft("OpenFestivalChest") || IsMissionLeft("UpgradeFestivalCards")) && TapAny({"Grid/Wood"}))))
        return true;
    // Buttons by their terms or names, so that the player reads every language. A prize's amount is filled into some.
    if (TapAny({"@ClaimReward", "@Missions_Claim", "@GetAll_Open", "Claim/Take", "@WatchVideoRewarded_Take",
                "@AdReward_Collect", "@SpecialEvent/Missions_ClaimButton_CardsPack", "Panel/ClaimCurrency",
                "@Expand_Confirm"})) {
        NoteClaim();
        return true;
    }
    if (TapAny({"@Terms_Accept", "@Prestige_Successfull_Continue", "@TapEvent_Start", "Panel/Confirm",
                "ConfirmPrestigeScreen/Confirm", "@Prestige_Open", "@DailyGift_Open",
                "@SpecialEvent/Missions_SetCompleted_Button", "@SpecialEvent/SpecialEvent_Exit_Button",
                "@SpecialEvent/SpecialEvent_End_TakeReward"}) ||
        (WantsFestival() && TapAny({"@SpecialEvent/SpecialEvent_Enter_GoButton", "PrestigeScreen/Festival/Link"})))
        return true;
    if (_turnsOnScreen < settlingTurns)
        return true;
    // Nothing here that a newcomer wants: the wheel, the shop, a prize still out of reach.
    return CloseTopmost();
}

bool SensiblePlayer::CloseTopmost() {
    if (++_closings % 2 == 1 && TapAny({"Close"}))
        return true;
    _player.Back();
    return true;
}

void SensiblePlayer::RunMarket() {
    constexpr int tapsBetweenScrolls = 4;
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    if (!tower || !tower->IsInitialized())
        return;
    if (CanBuyRecipe() && TapAny({"Bar/Improves"}))
        return;

    const Sight sight;
    // A tap event that has come says so over its place, and waits for a tap there; out of sight of the place, its
    // notice takes the camera there.
    if (!sight.Find("TapEvents/Canvas/Info").empty()) {
        if (const auto point = FindDeepest(sight, "TapEvents/Canvas/TapArea"))
            return _player.Tap(Target(*point));
    }
    if (const auto point = FindDeepest(sight, "Column/TapEvent"))
        return _player.Tap(Target(*point));
    const auto& shops = tower->GetGeneratorsModule().Controller().Generators();
    const bool hasGrown = shops.at(1)->Level() > 0;
    if (hasGrown && sight.Find("@Generators_LevelsUpgrade_Max").empty() && TapAny({"LevelsUpgrade"}))
        return;
    if (!hasGrown || ++_tapsSinceScroll <= tapsBetweenScrolls) {
        for (const char* target :
             {"Canvas/Expand", "Canvas/Purchase", "Canvas/Boost", "Canvas/Upgrade", "Canvas/Collect"}) {
            const auto point = FindDeepest(sight, target);
            if (!point || (Target(*point) == _futileTap && _turns < _futileUntil))
                continue;
            // A button that does nothing after many taps is left alone for a while.
            constexpr int futileTaps = 10;
            constexpr int turnsAside = 300;
            _sameTaps = Target(*point) == _lastTap ? _sameTaps + 1 : 0;
            _lastTap = Target(*point);
            if (_sameTaps >= futileTaps) {
                _futileTap = _lastTap;
                _futileUntil = _turns + turnsAside;
                _sameTaps = 0;
            }
            return _player.Tap(_lastTap);
        }
    }
    if (hasGrown)
        Scroll();
}

/// Back and forth between the first shop and the first that is still shut.
void SensiblePlayer::Scroll() {
    _tapsSinceScroll = 0;
    if (_isGoingDown ? _player.CanTap("Canvas/Purchase") || _player.Sees("GlobalBoost")
                     : _player.CanTap(isInFestival ? "Dumplings/FestivalOpenedGeneratorPanel/Canvas/Info"
                                                   : "Bakery/OpenedGeneratorPanel/Canvas/Info"))
        _isGoingDown = !_isGoingDown;
    _isGoingDown ? _player.Drag("300,1500", "300,900", 0.6) : _player.Drag("300,900", "300,1500", 0.6);
}

bool SensiblePlayer::TapAny(std::initializer_list<std::string_view> targets) {
    const Sight sight;
    // Of several such, the first that takes a tap: another of the name may lie under a dimmer.
    for (std::string_view target : targets) {
        for (const Sight::Finding& finding : sight.Find(target)) {
            const Button* button = finding.node->Get<Button>();
            if (finding.tappable && finding.reach && (!button || button->Enabled())) {
                _player.Tap(Target(*finding.reach));
                return true;
            }
        }
    }
    return false;
}

}
