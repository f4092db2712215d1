#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Image;
class PointerTrigger;
class Text;
}

namespace com::Ostavel::Mirefold {

class AdView;
class ConfirmPrestigeView;
class PrestigeView;

/// Says what the next franchise brings, and which market it moves to, before the player gives up their shops for it.
class ConfirmPrestigeScreen : public ScreenOf<ConfirmPrestigeView> {
public:
    static void Describe(Type<ConfirmPrestigeScreen>& type);

    /// Rewrites the texts even when it is open already.
    bool Show() override;
    /// Offers an advert, and then hands over to the map.
    void Prestige();

    /// While set, no tap closes it.
    bool CloseLocked() const { return _closeLocked; }
    void SetCloseLocked(bool locked);

private:
    void OnPanelArrive() override;
    void OnHideStart() override { _arrival.Kill(); }
    void BeginPrestige();

    Handle<Text> _prestigeCurrencyText;
    Handle<Text> _bonusText;
    Handle<Text> _titleText;
    Handle<Text> _rewardText;
    Handle<Button> _confirmPrestigeButton;
    /// Has a picture only when the prestige leads to another market.
    Handle<Image> _entranceImage;
    Handle<Node> _closeButton;
    Handle<PointerTrigger> _closeTrigger;
    std::string _interstitialKey;

    bool _closeLocked = false;
    Sequence _arrival;
};

class ConfirmPrestigeView : public ViewOf<ConfirmPrestigeScreen> {
public:
    ConfirmPrestigeView() : ViewOf({.camera = ViewOptions::Camera::Untouched}) {}
    static void Describe(Type<ConfirmPrestigeView>& type);

    /// Also has the modules.
    PrestigeView& GetPrestigeView() const;
    AdView& GetAdView() const;

private:
    Handle<PrestigeView> _prestigeView;
    Handle<AdView> _adView;
};

}
