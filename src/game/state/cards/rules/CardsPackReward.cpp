/*
 * Carries a pack reward between its three forms. The reward points at its packs, the config stores
 * their keys, and the controller opens them when the reward is given and keeps the results for
 * whoever shows them. Get turns the keys back into packs through the module's settings.
 */
#include "game/state/cards/rules/CardsPackReward.h"

#include "framework/core/log/Log.h"
#include "game/state/cards/packs/CardsPacksModule.h"

namespace com::Ostavel::Mirefold {

void CardsPackReward::Describe(Type<CardsPackReward>& type) {
    type.Field("cardsPacksModule", &CardsPackReward::_cardsPacksModule)
        .Field("cardPacks", &CardsPackReward::_cardPacks);
}

std::shared_ptr<IRewardController> CardsPackReward::GetController() const {
    return std::make_shared<CardsPackRewardController>(*this);
}

void CardsPackRewardConfig::Describe(Type<CardsPackRewardConfig>& type) {
    type.Field("cardsPackModule", &CardsPackRewardConfig::cardsPackModule)
        .Field("cardsPacks", &CardsPackRewardConfig::cardsPacks);
}

CardsPackRewardConfig::CardsPackRewardConfig(const CardsPackReward& reward)
    : cardsPackModule(reward.GetCardsPacksModule()) {
    for (const CardsPack* pack : reward.CardPacks())
        cardsPacks.push_back(pack->Key());
}

std::shared_ptr<CardsPackReward> CardsPackRewardConfig::Get() const {
    std::vector<CardsPack*> packs;
    // Without a module no key can be looked up, so each one is logged and the reward ends up with
    // no packs.
    for (const std::string& key : cardsPacks) {
        if (CardsPack* pack = cardsPackModule ? cardsPackModule->Settings().GetCardsPack(key) : nullptr)
            packs.push_back(pack);
        else
            Log::Error("A reward names the unknown pack {0}", key);
    }
    return std::make_shared<CardsPackReward>(cardsPackModule, std::move(packs));
}

void CardsPackRewardController::Give(float) {
    // Cleared before the module is tested, so a failed take does not leave the packs of the one
    // before.
    _cardsPacksOpened.clear();
    CardsPacksModule* module = Reward().GetCardsPacksModule();
    if (!Require(module, "module"))
        return;
    // A pack that is listed twice is opened twice, with separate draws.
    for (CardsPack* pack : Reward().CardPacks())
        _cardsPacksOpened.push_back(module->Open(*pack));
}

}
