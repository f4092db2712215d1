/*
 * Declares a popup that sells a time jump for gems, and the view that opens it. Show passes the
 * chosen jump on with an offer flag and a multiplier, and the screen keeps both the jump and the
 * multiplier for the purchase. The shop and the popup for missing gems are reached through the
 * view.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class PointerTrigger;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

class NoHardCurrencyView;
class PromoteTimeJumpView;
class ShopModule;
class TimeJump;

/// Sells a player who is short of coins a time jump; as an offer, a bigger one for the same price.
class PromoteTimeJumpScreen : public ScreenOf<PromoteTimeJumpView> {
public:
    static void Describe(Type<PromoteTimeJumpScreen>& type);

    void Setup(TimeJump& timeJump, bool offer, float offerMultiplier);
    void Purchase();

private:
    void OnShowStart() override;
    void OnShowEnd() override;

    Handle<Image> _characterImage;
    Handle<Image> _rewardImage;
    Handle<Text> _rewardText;
    Handle<Text> _offerRewardBeforeText;
    Handle<Text> _offerRewardText;
    Handle<Node> _offerRewardValuePanel;
    Handle<Text> _offerRewardValueText;
    Handle<Text> _purchasePriceText;
    Handle<PointerTrigger> _hideTrigger;
    // May stay null; an offer then leaves the character image as it is.
    Sprite* _offerCharacter = nullptr;

    // Not owned. Set by Setup and dereferenced by Purchase without a check, so the jump must
    // outlive the showing.
    TimeJump* _timeJump = nullptr;
    float _offerMultiplier = 1;
    Tween _offerPulse;
};

class PromoteTimeJumpView : public ViewOf<PromoteTimeJumpScreen> {
public:
    PromoteTimeJumpView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<PromoteTimeJumpView>& type);

    /// With a multiplier it is an offer.
    PromoteTimeJumpScreen& Show(TimeJump& timeJump, std::optional<float> offerMultiplier = {}) {
        // Without a multiplier the screen gets false and 1, so the purchase runs at the jump's
        // plain length.
        return ViewOf::Show(timeJump, offerMultiplier.has_value(), offerMultiplier.value_or(1));
    }

    ShopModule& GetShopModule() const { return *_shopModule; }
    NoHardCurrencyView& GetNoHardCurrencyView() const;

private:
    ShopModule* _shopModule = nullptr;
    Handle<NoHardCurrencyView> _noHardCurrencyView;
};

}
