#pragma once

#include "framework/core/update/UpdateManager.h"
#include "game/shell/videos/VideoScreen.h"

namespace com::Ostavel {
class Button;
class Text;
}

namespace com::Ostavel::HalcyraFramework {
class IRewardController;
class RandomRewardController;
}

namespace com::Ostavel::Mirefold {

class CurrencyText;
class EconomyView;
class LinkToStore;
class OpenCardsPacksView;
class SpinWheelSector;
class SpinWheelView;

/// The prize wheel. A video pays for each spin; the prize is picked and saved before the wheel starts to turn.
class SpinWheelScreen : public VideoScreenOf<SpinWheelView>, public IUpdatable {
public:
    static void Describe(Type<SpinWheelScreen>& type);

    /// While the pool is not full, the time to the next spin counts down.
    bool CooldownActive() const { return _cooldownActive; }
    void SetCooldownActive(bool active);
    void OnUpdate() override;

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override;
    bool IsBusy() const override { return _isSpinning || IsWatchingVideo(); }

    TimerActionRewardedController& Spins() const;
    void SetSpinValues();
    void OfferSpin();
    void SetExitsEnabled(bool enabled);
    void OnVideoPress() override { SetExitsEnabled(false); }
    void RewardedAdCallback(bool reward) override;

    /// Takes the spin and its prize at once, in the change of the video that pays for it.
    std::shared_ptr<RandomRewardController> TakeSpin();
    /// Turns the wheel to the prize taken.
    Routine Spin(std::shared_ptr<RandomRewardController> taken);
    /// Bends the pointer aside as each border between two sectors passes under it.
    void FlickPointer();
    void ShowPrize(const IRewardController* prize, Vector2 origin);

    Handle<Button> _closeButton;
    Handle<Node> _wheel;
    Handle<Node> _pointer;
    /// Restarted when the wheel stops.
    Handle<Node> _celebration;
    Handle<CurrencyText> _softCurrencyText;
    Handle<CurrencyText> _hardCurrencyText;
    Handle<Text> _spinsQuantityText;
    Handle<Text> _spinsCooldownText;
    /// One for each entry of the reward, in its order.
    std::vector<Handle<SpinWheelSector>> _sectors;

    bool _cooldownActive = false;
    bool _isSpinning = false;
    float _sectorAngle = 0;
};

class SpinWheelView : public ViewOf<SpinWheelScreen> {
public:
    SpinWheelView() : ViewOf({.identifier = EScreen::SpinWheel, .onHideComesLast = true}) {}
    static void Describe(Type<SpinWheelView>& type);

    TimerActionRewardedModule& SpinWheelModule() const { return *_spinWheelModule; }
    AdView& GetAdView() const;
    EconomyView& GetEconomyView() const;
    OpenCardsPacksView& GetOpenCardsPacksView() const;

    /// Switches whatever on the HUD would close the wheel.
    void SetHudEnabled(bool enabled);

private:
    TimerActionRewardedModule* _spinWheelModule = nullptr;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<AdView> _adView;
    Handle<EconomyView> _economyView;
    Handle<LinkToStore> _linkToStore;
    Handle<Button> _tapEventButton;
};

}
