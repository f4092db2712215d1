/*
 * Describes one expansion step and answers which scenery components it shows.
 */
#include "framework/production/expansions/Expansion.h"

#include "engine/content/Resources.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

void Expansion::Describe(Type<Expansion>& type) {
    type.Field("levelRequired", &Expansion::_levelRequired)
        .Field("currencyReward", &Expansion::_currencyReward)
        .Field("generatorPowerMultiplicator", &Expansion::_generatorPowerMultiplicator)
        .Optional("achievedIcon", &Expansion::_achievedIcon)
        .Optional("lockedIcon", &Expansion::_lockedIcon)
        .Field("visibleComponents", &Expansion::_visibleComponents);
}

bool Expansion::IsVisible(const IExpansionComponent* component) const {
    // Each handle is resolved to its pointer before comparing, so the match is by object identity.
    return std::ranges::count(_visibleComponents, component, &Handle<IExpansionComponent>::Get) > 0;
}

void Expansion::AlsoShowComponentsOf(const Expansion& earlier) {
    // Earlier components go in front and duplicates are kept: A, B before B, C gives A, B, B, C.
    // IsVisible only asks for at least one match, so repeats do not change its answer.
    _visibleComponents.insert(_visibleComponents.begin(), earlier._visibleComponents.begin(),
                              earlier._visibleComponents.end());
}

}
