#pragma once

#include "game/screens/shop/ShopView.h"
#include "kit/widgets/MenuGroup.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

class PurchaseButton;

/// The shop's section that shows what the piggy bank holds and sells its cracking. Its other face explains it.
class PiggyBankPanel : public MenuGroup {
public:
    static void Describe(Type<PiggyBankPanel>& type);

    /// A multiplier's bonus as a whole percentage. Halves go to the even neighbour.
    static int BonusPercent(float multiplier);

    void Setup(ShopScreen& screen);
    void ForceLocalize() override;

    // Its buttons.
    void Purchase();
    void PurchaseWarning();
    void ShowInfo() { TurnTo(true); }
    void HideInfo() { TurnTo(false); }

    static inline Event<> OnInteract;

private:
    /// The purchase may end after the shop has been closed.
    static void EndPurchase(Handle<PiggyBankPanel> panel, PiggyBankModule* module, bool success);

    PiggyBankModule& BankModule() const { return *_screen->Context().GetPiggyBankModule(); }
    void SetLevelInfo();
    void SetStateInfo();
    void TurnTo(bool info);

    Handle<Node> _piggyBankPanel;
    Handle<Image> _avatarImage;
    Handle<Text> _baseRewardText;
    Handle<Text> _rewardBonusText;
    Handle<Text> _totalRewardText;
    Handle<Node> _infoPanel;
    Handle<Image> _nextLevelAvatarImage;
    Handle<Text> _nextLevelBonusText;
    Handle<Text> _purchaseInfoText;
    Handle<PurchaseButton> _purchaseButton;

    Handle<ShopScreen> _screen;
};

}
