#pragma once

#include "framework/core/pools/ObjectPool.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// One coin of a burst: it jumps aside, and then flies to the counter.
class CurrencyExplossionEffect : public Behaviour {
public:
    static void Describe(Type<CurrencyExplossionEffect>& type);

    /// The destination is a place within the coin's parent.
    void Play(Vector2 destination, Callback onComplete);

private:
    void OnEnable() override { GetNode().SetScale(0.7f); }

    /// How far it may jump: to either side, and down.
    Vector2 _originOffset;
};

/// Sends bursts of coins to one counter. A burst belongs to the pool, so it outlives whatever started it.
class CurrencyExplossionEffectPool : public WorldObjectPool<CurrencyExplossionEffect> {
public:
    static void Describe(Type<CurrencyExplossionEffectPool>& type);

    /// Shows a coin for each whole unit, up to a limit, and calls `onComplete` exactly once: when the last has landed,
    /// or at once when there is none to show. A start that is not finite stands for the middle of the view.
    void Activate(double amount, NodeRef parent, Vector2 worldPosition, Callback onComplete);

private:
    Routine Burst(int count, Handle<Node> parent, Vector2 start, Callback onComplete);

    Handle<Node> _currencyDestiny;
    int _maxObjects = 30;
};

}
