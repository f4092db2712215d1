/*
 * Looks up a card's texts by its key, tells which generators its effects aim at, and ties the
 * asset to the player's card. That tie is passed on to the mechanics, which cannot act on the game
 * without it.
 */
#include "game/state/cards/CardModel.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "game/state/cards/Card.h"

namespace com::Ostavel::Mirefold {

void CardModel::Describe(Type<CardModel>& type) {
    type.Field("rarity", &CardModel::_rarity)
        .Field("picture", &CardModel::_picture)
        .Field("mechanics", &CardModel::_mechanics);
}

std::string CardModel::Name() const {
    return Localization::Translate("Card_" + Key() + "_Name");
}

std::string CardModel::Sentence() const {
    return Localization::Translate("Card_" + Key() + "_Sentence");
}

// An effect on all generators has the index -1 and does not match here for an index of 0 or more;
// TargetsAll reports it. A card with several effects can answer yes to both.
bool CardModel::TargetsGenerator(int generatorIndex) const {
    return std::ranges::any_of(_mechanics, [generatorIndex](const CardMechanic& mechanic) {
        return mechanic.ActsOnGenerators() && mechanic.TargetIndex() == generatorIndex;
    });
}

bool CardModel::TargetsAll() const {
    return std::ranges::any_of(_mechanics, [](const CardMechanic& mechanic) {
        return !mechanic.ActsOnGenerators() || mechanic.TargetIndex() == CardMechanic::AllTargets;
    });
}

Card* CardModel::Controller() const {
    return _controller;
}

void CardModel::Setup(Card& card) {
    _controller = &card;
    for (CardMechanic& mechanic : _mechanics)
        mechanic.Setup(card);
}

}
