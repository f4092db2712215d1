#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class CardsModule;
class CardsSettings;
class EconomyView;
class SpecialEventEndView;
class SpecialEventModule;

/// Counts up what the player won in the special event, and pays it into the main game. Backing out leaves the reward
/// for the next time the scene loads.
class SpecialEventEndScreen : public ScreenOf<SpecialEventEndView> {
public:
    static void Describe(Type<SpecialEventEndScreen>& type);

    /// Also raises `RewardEvents::OnSpecialEventEndTakeReward`.
    void TakeReward();

private:
    /// The cards of one rarity.
    struct Tally {
        void Show(int count) const;

        std::string_view rarity;
        Handle<Text> text;
        int total = 0;
        int rewarded = 0;
    };

    void OnSetup() override;
    void OnPanelArrive() override;
    void OnHideStart() override { _counting.Kill(); }
    void ShowCurrency(int count);

    Handle<Node> _takeRewardButton;
    Handle<Text> _commonCardsQuantityText;
    Handle<Text> _rareCardsQuantityText;
    Handle<Text> _epicCardsQuantityText;
    Handle<Text> _legendaryCardsQuantityText;
    Handle<Text> _specialEventCurrencyText;
    Handle<Text> _rewardedCurrencyText;
    CardsSettings* _specialEventCardsSettings = nullptr;

    std::vector<Tally> _tallies;
    Sequence _counting;
};

/// Opens by itself when the event ends, or on loading with its reward still to take.
class SpecialEventEndView : public ViewOf<SpecialEventEndScreen> {
public:
    SpecialEventEndView() : ViewOf({.onHideComesLast = true}) {}
    static void Describe(Type<SpecialEventEndView>& type);

    SpecialEventModule& GetSpecialEventModule() const { return *_specialEventModule; }
    CardsModule& GetCardsModule() const { return *_cardsModule; }
    EconomyView& GetEconomyView() const;

private:
    void Start() override;
    void ShowWhenFree();

    SpecialEventModule* _specialEventModule = nullptr;
    CardsModule* _cardsModule = nullptr;
    Handle<EconomyView> _economyView;
};

}
