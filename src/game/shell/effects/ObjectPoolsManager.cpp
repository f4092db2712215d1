/*
 * Ties each pool handle to the field name under which content can fill it. The names are plain
 * strings, so renaming a member leaves them alone, while changing a string changes what content
 * has to use.
 */
#include "game/shell/effects/ObjectPoolsManager.h"

namespace com::Ostavel::Mirefold {

void ObjectPoolsManager::Describe(Type<ObjectPoolsManager>& type) {
    type.Extends<Behaviour>()
        .Field("currencyTextEffectPool", &ObjectPoolsManager::_currencyTextEffectPool)
        .Field("softCurrencyExplossionEffectPool", &ObjectPoolsManager::_softCurrencyExplossionEffectPool)
        .Field("hardCurrencyExplossionEffectPool", &ObjectPoolsManager::_hardCurrencyExplossionEffectPool)
        .Field("tapEffectsPool", &ObjectPoolsManager::_tapEffectsPool)
        .Field("sparksPool", &ObjectPoolsManager::_sparksPool)
        .Field("upgradeGeneratorEffectPool", &ObjectPoolsManager::_upgradeGeneratorEffectPool);
}

}
