/*
 * Counts the live subscribers of eleven static events and returns the counts in a fixed order.
 * Taken before and after a scene is replaced, two such lists can be compared entry by entry, and a
 * listener left behind shows as a higher number at its event's place.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "game/shell/videos/AdView.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "game/state/daily/missions/DailyMission.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/videos/RewardEvents.h"
#include "kit/notices/NoticePanel.h"
#include "kit/screens/ViewManager.h"
#include "platform/device/Device.h"

#include <vector>

namespace com::Ostavel::Mirefold {

/// The listeners of events that outlive a scene, which a scene that does not let go would leave behind.
inline std::vector<size_t> LastingListeners() {
    // The position is all that ties a count to its event, so a new event belongs in one place for
    // all callers.
    return {Localization::OnLocalizeEvent.LiveSubscribers(),
            ViewManager::OnScreenBeforeChange.LiveSubscribers(),
            NoticePanel::OnEnableNoticesChange.LiveSubscribers(),
            Application::OnPauseChange.LiveSubscribers(),
            Device::OnLinkActivated.LiveSubscribers(),
            AdView::OnAdCompleted.LiveSubscribers(),
            Card::OnPurchaseUpgrade.LiveSubscribers(),
            CardsPackController::OnCardsPackOpen.LiveSubscribers(),
            DailyMission::OnComplete.LiveSubscribers(),
            GameStateManager::OnSessionChange.LiveSubscribers(),
            RewardEvents::OnSpecialEventEndTakeReward.LiveSubscribers()};
}

}
