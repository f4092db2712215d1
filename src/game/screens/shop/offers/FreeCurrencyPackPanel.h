#pragma once

#include "game/screens/shop/ShopView.h"

namespace com::Ostavel {
class Button;
class Image;
class ShineEffect;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline TimerActionRewarded {
class TimerActionRewardedController;
}

namespace com::Ostavel::Mirefold {

/// The tile of the pack that is given away now and then. In between it counts down to the next.
class FreeCurrencyPackPanel : public Behaviour {
public:
    static void Describe(Type<FreeCurrencyPackPanel>& type);

    void Setup(ShopScreen& screen, CurrencyPack& currencyPack);
    void TakeReward();

private:
    TimerActionRewardedController& FreePack() const;
    void ShowFreeIfRefilled();
    void SetTakeable(bool takeable);
    void StartCountdown();
    void CheckTimeLeft();

    Handle<Button> _takeRewardButton;
    Handle<Text> _takeRewardButtonText;
    Handle<Image> _iconImage;
    Handle<Text> _infoText;
    Handle<ShineEffect> _shine;
    Handle<Node> _notifyIcon;

    Handle<ShopScreen> _screen;
    CurrencyPack* _currencyPack = nullptr;
    RoutineHandle _timerCoroutine;
};

}
