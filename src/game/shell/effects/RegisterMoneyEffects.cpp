/*
 * Registers the coin, text, spark and tap effects with their pools, but not Twinkle, which is
 * abstract and serves as a base.
 */
#include "game/shell/effects/RegisterMoneyEffects.h"

#include "engine/content/Type.h"
#include "game/shell/effects/ObjectPoolsManager.h"

namespace com::Ostavel::Mirefold {

void RegisterMoneyEffects() {
    Types::Register<CurrencyExplossionEffect, CurrencyExplossionEffectPool, CurrencyTextEffect, CurrencyTextEffectPool,
                    ObjectPoolsManager, Spark, SparksPool, TapEffect, TapEffectPool, UiSpark>();
}

}
