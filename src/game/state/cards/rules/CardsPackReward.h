#pragma once

#include "framework/core/rules/IReward.h"
#include "game/state/cards/packs/CardsPackController.h"

namespace com::Ostavel::Mirefold {

/// Some packs, which are opened on the spot.
class CardsPackReward final : public IReward {
public:
    static void Describe(Type<CardsPackReward>& type);

    CardsPackReward() = default;
    CardsPackReward(CardsPacksModule* cardsPacksModule, std::vector<CardsPack*> cardPacks)
        : _cardsPacksModule(cardsPacksModule), _cardPacks(std::move(cardPacks)) {}

    std::shared_ptr<IRewardController> GetController() const override;

    /// Null when a stored reward named a module that does not exist.
    CardsPacksModule* GetCardsPacksModule() const { return _cardsPacksModule; }
    const std::vector<CardsPack*>& CardPacks() const { return _cardPacks; }

private:
    CardsPacksModule* _cardsPacksModule = nullptr;
    std::vector<CardsPack*> _cardPacks;
};

struct CardsPackRewardConfig {
    static void Describe(Type<CardsPackRewardConfig>& type);

    CardsPackRewardConfig() = default;
    explicit CardsPackRewardConfig(const CardsPackReward& reward);
    /// An unknown pack is logged and left out.
    std::shared_ptr<CardsPackReward> Get() const;

    CardsPacksModule* cardsPackModule = nullptr;
    std::vector<std::string> cardsPacks;
};

/// Opens each pack once, whatever the multiplier.
class CardsPackRewardController final : public RewardControllerOf<CardsPackReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    /// By the last take.
    const std::vector<OpenedPack>& CardsPacksOpened() const { return _cardsPacksOpened; }

private:
    void Give(float multiplier) override;

    std::vector<OpenedPack> _cardsPacksOpened;
};

}
