/*
 * Decides what one pack contains, in steps that build on each other. The constructor gives each
 * rarity its chance, its guaranteed copies and the cards of the unlocked sets. Draw then rolls the
 * remaining copies, moves copies away from rarities without cards, decides how many different
 * cards each rarity gets, and finally picks those cards and shares the copies among them. The
 * tiers hold the working state throughout, and a draw uses it up, which is why Draw can be called
 * on an rvalue only.
 */
#include "game/state/cards/packs/PackDraw.h"

#include "engine/core/Random.h"
#include "framework/core/log/Log.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include <numeric>

namespace com::Ostavel::Mirefold {

PackDraw::PackDraw(const CardsPack& pack, const CardsPacksSettings& settings)
    : _tiers{{{pack.CommonCardsChance()},
              {pack.RareCardsChance(), pack.AtLeastContainsRares()},
              {pack.EpicCardsChance(), pack.AtLeastContainsEpics()},
              {pack.LegendaryCardsChance(), pack.AtLeastContainsLegendaries()}}},
      _uniqueCards(pack.UniqueCards()) {
    // Must keep the order of _tiers, because the candidates are moved over by index below.
    RarityCards cards{{settings.CommonRarity(), {}},
                      {settings.RareRarity(), {}},
                      {settings.EpicRarity(), {}},
                      {settings.LegendaryRarity(), {}}};
    for (const CardsSet* set : pack.AvailableSets()) {
        if (set->IsUnlocked())
            set->GetCards(cards);
    }
    for (size_t i = 0; i < _tiers.size(); ++i)
        _tiers[i].candidates = std::move(cards[i].second);
}

CardQuantities PackDraw::Draw(int quantity) && {
    DrawCopies(quantity);
    if (!MoveCopiesToTiersWithCards())
        return {};
    DrawUniqueCards();
    CardQuantities picked;
    for (Tier& tier : _tiers)
        PickCards(tier, picked);
    return picked;
}

float PackDraw::TotalChance() const {
    float total = 0;
    for (const Tier& tier : _tiers)
        total += tier.chance;
    return total;
}

/// The rarer tiers take their slices from the top of the range; whatever is left is common.
template <class Filter>
PackDraw::Tier& PackDraw::Roll(float totalChance, Filter isInDraw) {
    // With chances 70, 20, 8 and 2 the total is 100: a roll above 98 is legendary, above 90 epic,
    // above 70 rare, and the rest common.
    const float roll = Random::Range(0.0f, totalChance);
    float threshold = totalChance;
    for (size_t i = _tiers.size() - 1; i > 0; --i) {
        // A tier left out of the draw does not lower the threshold, so the caller has to take its
        // chance out of the total.
        if (!std::invoke(isInDraw, _tiers[i]))
            continue;
        threshold -= _tiers[i].chance;
        if (roll > threshold)
            return _tiers[i];
    }
    // Returned without asking the filter, so a caller that filters must test this tier itself.
    return _tiers.front();
}

void PackDraw::DrawCopies(int quantity) {
    // The tiers start with their guaranteed copies, and these count towards the quantity. With 10
    // copies and guarantees of 2 rares and 1 epic, 7 are rolled. Guarantees above the quantity are
    // kept in full, and nothing is rolled.
    for (const Tier& tier : _tiers)
        quantity -= tier.copies;
    for (const float total = TotalChance(); quantity > 0; --quantity)
        ++Roll(total, [](const Tier&) { return true; }).copies;
}

bool PackDraw::MoveCopiesToTiersWithCards() {
    // Tiers below the lowest that has cards give their copies to that one; any other to the nearest below it.
    auto heir = std::ranges::find_if(_tiers, [](const Tier& tier) { return !tier.candidates.empty(); });
    if (heir == _tiers.end())
        return false;
    // If only rare and legendary have cards, copies of 5, 3, 1, 1 become 0, 9, 0, 1: rare takes
    // the 5 from below it and the 1 epic.
    for (auto tier = _tiers.begin(); tier != _tiers.end(); ++tier) {
        if (tier->candidates.empty())
            heir->copies += std::exchange(tier->copies, 0);
        else
            heir = tier;
    }
    return true;
}

void PackDraw::DrawUniqueCards() {
    int left = _uniqueCards;
    float total = TotalChance();
    for (Tier& tier : _tiers) {
        if (tier.copies > 0) {
            // A tier with copies needs at least one card to put them on, even if this exceeds the
            // pack's number of unique cards. Then left drops below zero and the loop below does
            // not run.
            tier.uniqueCards = 1;
            --left;
        } else {
            total -= tier.chance;
        }
    }
    for (; left > 0; --left) {
        Tier& tier = Roll(total, &Tier::HasRoom);
        if (!tier.HasRoom())
            return Log::Event("No more possible unique cards to take. Left: {0}", left);
        ++tier.uniqueCards;
        if (!tier.HasRoom())
            total -= tier.chance;
    }
}

void PackDraw::PickCards(Tier& tier, CardQuantities& picked) {
    // One card takes all copies of its tier. A tier with no unique cards passes this test, gets no
    // weights and adds nothing.
    if (tier.uniqueCards == 1)
        return picked.push_back({Random::Pick(tier.candidates), tier.copies});

    const auto copies = static_cast<float>(tier.copies);
    std::vector<float> weights(tier.uniqueCards);
    std::ranges::generate(weights, [copies] { return Random::Range(1.0f, copies); });
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (const float weight : weights) {
        CardModel* card = Random::Pick(tier.candidates);
        // Taken out so that the same card is not picked twice.
        std::erase(tier.candidates, card);
        // Each share is rounded by itself, with at least one copy per card. Three equal weights
        // over 10 copies give 3.33 each, so 3 + 3 + 3 = 9 are handed out.
        picked.emplace_back(card, std::max(1, Saturate<int>(std::nearbyint(weight / sum * copies))));
    }
}

}
