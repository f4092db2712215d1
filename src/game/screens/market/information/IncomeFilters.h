#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class FilterTick;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {
class Generator;
}

namespace com::Ostavel::Mirefold {

class IncomeSources;

/// Four ticks that each take one source of multipliers out of the figures, to show what it is worth.
class IncomeFilters : public Behaviour {
public:
    /// What a shop would do with the ticked sources alone.
    struct Figures {
        double IncomePerSecond() const { return income / rate; }

        double income = 0;
        float rate = 1;
        double upgradeCost = 0;
    };

    static void Describe(Type<IncomeFilters>& type);

    /// Once.
    void Setup(IncomeSources& sources);
    /// Writes each source's multiplier for one shop beside its tick.
    void WriteLabelsFor(const Generator& generator);

    Figures FiguresOf(const Generator& generator) const;
    double OfflineMultiplier() const;

    /// A tick was switched, a boost began or ended, or a card took effect.
    Event<> OnChange;

private:
    Handle<FilterTick> _temporaryBoostFilterTick;
    Handle<FilterTick> _prestigeFilterTick;
    Handle<FilterTick> _generalImprovementsFilterTick;
    Handle<FilterTick> _cardsFilterTick;

    Handle<IncomeSources> _sources;
};

}
