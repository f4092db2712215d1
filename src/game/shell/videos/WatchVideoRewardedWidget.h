#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Button;
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework {
inline namespace Economy {
class CurrencyReward;
}
inline namespace TimerActionRewarded {
class TimerActionRewardedController;
class TimerActionRewardedModule;
}
}

namespace com::Ostavel::Mirefold {

class CurrencyText;

/// The bar that fills with every video watched, and pays a currency when it is full. It stands beside a video button.
class WatchVideoRewardedWidget : public Behaviour {
public:
    static void Describe(Type<WatchVideoRewardedWidget>& type);

    /// Shows the widget if rewards are left, and otherwise when they are refilled.
    void Init(TimerActionRewardedModule& watchVideoRewardedModule);
    void Show();
    /// Also stops following the module.
    void Hide();
    void Dispose();

    void TakeReward();

private:
    TimerActionRewardedController& Controller() const;
    const CurrencyReward& Reward() const;

    void CheckStatus();
    void SetFull(bool full);
    void WriteProgress();
    /// Starts a new progress animation with a squash of the panel.
    void Pulse();

    void Controller_OnActionProgress();
    void Controller_OnCanTakeReward();
    void Controller_OnTakeReward();
    void Controller_OnTimerRefresh();

    Handle<Node> _widgetPanel;
    Handle<Slider> _progressSlider;
    Handle<Text> _progressText;
    Handle<Node> _fullProgressSliderPanel;
    Handle<Button> _takeRewardButton;
    /// Takes {CURRENCY_VALUE}, and the currency's icon as {CURRENCY}.
    Handle<Text> _rewardText;
    Handle<Node> _hardCurrencyPanel;
    Handle<CurrencyText> _hardCurrencyText;

    TimerActionRewardedModule* _watchVideoRewardedModule = nullptr;
    bool _isVisible = false;
    Sequence _progressTween;
    Sequence _showTween;
};

}
