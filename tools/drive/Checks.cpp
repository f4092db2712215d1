#include "Checks.h"

#include "SensiblePlayer.h"
#include "Sight.h"
#include "engine/scene/Scenes.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/tower/GeneratorsView.h"
#include "kit/buttons/Button.h"
#include "kit/screens/ViewManager.h"

#include <fmt/format.h>

namespace com::Ostavel::Drive {
namespace {

using namespace Mirefold;

const GeneratorsView* ReadyTower() {
    const GeneratorsView* tower = Scenes::Find<GeneratorsView>();
    return tower && tower->IsInitialized() && tower->IsActiveInHierarchy() && ViewManager::CurrentScreens().empty()
               ? tower
               : nullptr;
}

std::uint64_t LevelsOf(const GeneratorsView& tower) {
    std::uint64_t levels = 0;
    for (const auto& shop : tower.GetGeneratorsModule().Controller().Generators())
        levels += shop->Level();
    return levels;
}

std::optional<Vector2> FirstEnabled(std::string_view target) {
    for (const Sight::Finding& finding : Sight().Find(target)) {
        const Button* button = finding.node->Get<Button>();
        if (finding.reach && finding.tappable && (!button || button->Enabled()))
            return finding.reach;
    }
    return std::nullopt;
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const ScreenBehaviour* screen : ViewManager::CurrentScreens())
        names.push_back(screen ? screen->GetNode().Name() : "");
    return names;
}

std::string Target(Vector2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::optional<std::string> FindDisagreement() {
    for (const auto& scene : Scenes::All()) {
        for (const CurrencyView* counter : scene->GetAllInChildren<CurrencyView>()) {
            if (!counter->IsActiveInHierarchy() || !LateUpdateManager::Contains(counter))
                continue;
            const double shown = counter->CurrencyValue();
            const double balance = counter->Currency().Value();
            // The counter adds up the same amounts as the balance, perhaps in another order.
            if (std::abs(shown - balance) > 1e-9 * std::max({1.0, std::abs(shown), std::abs(balance)}))
                return fmt::format("the counter of {} shows {} but its balance is {}", counter->Currency().Key(), shown,
                                   balance);
        }
    }
    return std::nullopt;
}

}

void ReturnToTower(Player& player) {
    constexpr int mostBacks = 40;
    for (int backs = 0;; ++backs) {
        if (backs == mostBacks)
            throw Failure(fmt::format("{} backs did not lead to the tower\n{}", mostBacks, player.Look()));
        if (ReadyTower()) {
            // Tobrin's story waits for a tap over the tower, and a popup such as the time away's may wait behind it.
            const auto story = FirstEnabled("StoryTextPanel/Tap");
            if (!story)
                return;
            player.Tap(Target(*story));
            player.Wait(1);
            continue;
        }
        // Some screens wait for an answer and only sound a warning at the back key, as a notice that a video failed.
        const auto before = ScreenNames();
        player.Back();
        player.Wait(1);
        if (ScreenNames() != before)
            continue;
        for (const char* answer : {"Panel/Close", "Bar/Close", "Panel/Confirm", "Panel/Take"}) {
            if (const auto point = FirstEnabled(answer)) {
                player.Tap(Target(*point));
                player.Wait(1);
                if (ScreenNames() != before)
                    break;
            }
        }
    }
}

namespace {

bool TryToBuyLevel(Player& player) {
    ReturnToTower(player);
    // The tower may stand anywhere it was scrolled to, so it is walked from top to bottom in search of a shop to buy.
    constexpr int mostScrolls = 12;
    for (int scrolls = 0; scrolls <= mostScrolls; ++scrolls) {
        for (const char* target : {"Canvas/Upgrade", "Canvas/Purchase"}) {
            // A popup that opens by itself after the start, as the end of the festival, may cover the tower meanwhile.
            ReturnToTower(player);
            const auto point = FirstEnabled(target);
            const GeneratorsView* tower = ReadyTower();
            if (!point || !tower)
                continue;
            const std::uint64_t before = LevelsOf(*tower);
            player.Tap(Target(*point));
            player.Wait(1);
            // The level may well finish a challenge, whose screen then covers the tower.
            if (const GeneratorsView* after = Scenes::Find<GeneratorsView>(); after && LevelsOf(*after) > before)
                return true;
            ReturnToTower(player);
        }
        player.Drag(scrolls < mostScrolls / 2 ? "300,900" : "300,1500",
                    scrolls < mostScrolls / 2 ? "300,1500" : "300,900", 0.6);
        player.Wait(1);
    }
    return false;
}

}

void BuyLevel(Player& player) {
    if (TryToBuyLevel(player))
        return;
    // A lesson may hold the shops back until the player has done what Tobrin asks, as playing the boxing bag.
    constexpr double lessonTime = 120;
    SensiblePlayer(player).Play(lessonTime);
    if (!TryToBuyLevel(player))
        throw Failure(fmt::format("no shop on the tower sold a level\n{}", player.Look()));
}

void CheckCounters(Player& player) {
    // Shops that run by themselves keep coins in the air for most of the time, so they are given a while to land.
    constexpr double patience = 60;
    std::optional<std::string> disagreement;
    try {
        player.Until([&] { return !(disagreement = FindDisagreement()); }, "the counters to agree", patience);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}\n{}", *disagreement, failure.what()));
    }
}

}
