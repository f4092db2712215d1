#pragma once

#include "framework/core/update/UpdateManager.h"
#include "game/screens/shop/ShopScreen.h"
#include "kit/widgets/MenuGroup.h"

namespace com::Ostavel::HalcyraFramework {
class MultipleRewardsController;
}

namespace com::Ostavel::Mirefold {

class CardRarity;
class OpenCardsPacksView;
class PurchaseButton;

/// The shop's section for one deal. Once bought it shows the goods arriving, and then folds away.
class DealPanel : public MenuGroup, public IUpdatable {
public:
    /// A line that says how many cards of one rarity the deal's chest is sure to hold.
    struct RarityInfo {
        static void Describe(Type<RarityInfo>& type);

        /// Leaves the line as authored when there are none.
        void Set(int quantity) const;

        CardRarity* rarity = nullptr;
        Handle<Text> cardQuantityText;
        Handle<Text> cardRarityText;
    };

    static void Describe(Type<DealPanel>& type);

    void Setup(ShopScreen& screen, Deal& deal);
    void Purchase();

    static inline Event<Deal&> OnInteract;
    /// After the goods have been granted.
    static inline Event<Deal&> OnPurchase;

private:
    struct Sale;

    void OnUpdate() override;
    void SetValueText();
    void SetContentsTexts();

    /// Goes on only while the tile lasts, so a deal's chest belongs after its money.
    Routine Present(std::shared_ptr<MultipleRewardsController> rewards);

    Handle<Node> _dealPanel;
    Handle<PurchaseButton> _purchaseButton;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    // A template needs only those for what its deal holds. The two descriptions take {TIME}.
    RarityInfo _rareInfo;
    RarityInfo _epicInfo;
    RarityInfo _legendaryInfo;
    Handle<Text> _hardCurrencyText;
    Handle<Text> _timeBoostDescriptionText;
    Handle<Text> _timeJumpDescriptionText;
    Handle<Text> _timeInfoText;
    Handle<Node> _valuePanel;
    Handle<Text> _valueText;

    Handle<ShopScreen> _screen;
    Deal* _deal = nullptr;
};

}
