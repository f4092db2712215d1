#pragma once

#include "engine/core/Event.h"
#include "game/state/Framework.h"

namespace com::Ostavel::HalcyraFramework {
class IRewardController;
}

namespace com::Ostavel::Mirefold {

/// What screens announce for the rules and statistics below them to count.
struct RewardEvents {
    /// A watch-video button has paid out, also when the player has no ads to watch.
    static inline Event<> OnWatchVideoReward;
    /// The wheel starts to spin, with the prize it will stop on.
    static inline Event<IRewardController&> OnSpinWheelTakeReward;
    /// The player has taken the special event's reward in its closing popup.
    static inline Event<> OnSpecialEventEndTakeReward;
};

}
