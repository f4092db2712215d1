#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// Makes the way to the shop sparkle while the free gems can be taken.
class FreeCurrencyPackShortcut final : public Behaviour {
public:
    static void Describe(Type<FreeCurrencyPackShortcut>& type);

private:
    void Start() override;
    void ShowState();

    TimerActionRewardedModule* _freeCurrencyPackModule = nullptr;
    /// Holds the sparks and the moving effect, which play while it is active.
    Handle<Node> _freeCardsPackPanel;
};

}
