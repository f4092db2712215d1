/*
 * Gathers the scene's effect pools in one object, so that code wanting an effect gets the pool
 * here and then calls Activate on it. The handles are filled through the fields in Describe and
 * only read by the getters, so a pool has to be assigned before its getter is used.
 */
#pragma once

#include "framework/core/objects/Singleton.h"
#include "game/scene/floor_effects/UpgradeGeneratorEffect.h"
#include "game/shell/effects/CurrencyExplossionEffect.h"
#include "game/shell/effects/CurrencyTextEffect.h"
#include "game/shell/effects/Spark.h"
#include "game/shell/effects/TapEffect.h"

namespace com::Ostavel::Mirefold {

/// Where the scene's pools of effects are found.
class ObjectPoolsManager final : public FakeSingleton<ObjectPoolsManager> {
public:
    static void Describe(Type<ObjectPoolsManager>& type);

    CurrencyTextEffectPool& GetCurrencyTextEffectPool() const { return *_currencyTextEffectPool; }
    // Soft and hard currency need a pool each, because a pool sends all its coins to the one
    // destination it holds.
    CurrencyExplossionEffectPool& SoftCurrencyExplossionEffectPool() const {
        return *_softCurrencyExplossionEffectPool;
    }
    CurrencyExplossionEffectPool& HardCurrencyExplossionEffectPool() const {
        return *_hardCurrencyExplossionEffectPool;
    }
    TapEffectPool& GetTapEffectsPool() const { return *_tapEffectsPool; }
    SparksPool& GetSparksPool() const { return *_sparksPool; }
    UpgradeGeneratorEffectPool& GetUpgradeGeneratorEffectPool() const { return *_upgradeGeneratorEffectPool; }

private:
    Handle<CurrencyTextEffectPool> _currencyTextEffectPool;
    Handle<CurrencyExplossionEffectPool> _softCurrencyExplossionEffectPool;
    Handle<CurrencyExplossionEffectPool> _hardCurrencyExplossionEffectPool;
    Handle<TapEffectPool> _tapEffectsPool;
    Handle<SparksPool> _sparksPool;
    Handle<UpgradeGeneratorEffectPool> _upgradeGeneratorEffectPool;
};

}
