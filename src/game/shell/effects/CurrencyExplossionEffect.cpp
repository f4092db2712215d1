/*
 * Plays bursts of coins. The pool's routine releases them in small groups, each coin runs its own
 * tween sequence, and landing gives it back to the pool. The burst's callback travels with the
 * last coin, or is called by the routine itself when no coin took it.
 */
#include "game/shell/effects/CurrencyExplossionEffect.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float jumpTime = 0.5f;
constexpr float flightTime = 0.6f;
constexpr int coinsInGroup = 4;
constexpr double groupInterval = 0.05;

}

void CurrencyExplossionEffect::Describe(Type<CurrencyExplossionEffect>& type) {
    type.Extends<Behaviour>().Field("originOffset", &CurrencyExplossionEffect::_originOffset);
}

void CurrencyExplossionEffect::Play(Vector2 destination, Callback onComplete) {
    const Vector2 jump{Random::Range(-_originOffset.x, _originOffset.x), Random::Range(-_originOffset.y, 0.0f)};
    // The jump takes 0.5 s. The joined moves then run alongside the shrinking for 0.6 s, so a coin
    // lands 1.1 s after Play. X and Y ease differently, which bends the path.
    Tweens::Sequence(this)
        .Append(Tweens::LocalMove(this, GetNode().LocalPosition() + jump, jumpTime).SetEase(Ease::OutFlash))
        .Append(Tweens::Scale(this, 0.5f, flightTime).SetEase(Ease::InQuart))
        .Join(Tweens::LocalMoveX(this, destination.x, flightTime).SetEase(Ease::InQuint))
        .Join(Tweens::LocalMoveY(this, destination.y, flightTime).SetEase(Ease::InOutQuad))
        .OnComplete(this, std::move(onComplete));
}

void CurrencyExplossionEffectPool::Describe(Type<CurrencyExplossionEffectPool>& type) {
    type.Extends<ObjectPool>()
        .Field("currencyDestiny", &CurrencyExplossionEffectPool::_currencyDestiny)
        .Field("maxObjects", &CurrencyExplossionEffectPool::_maxObjects);
}

void CurrencyExplossionEffectPool::Activate(double amount, NodeRef parent, Vector2 worldPosition, Callback onComplete) {
    if (!std::isfinite(worldPosition.x) || !std::isfinite(worldPosition.y))
        worldPosition = Camera::MainView().Center();
    const int count = std::min(Saturate<int>(amount), _maxObjects);
    Routines::Run(this, Burst(count, &*parent, worldPosition - parent->Position(), std::move(onComplete)));
}

Routine CurrencyExplossionEffectPool::Burst(int count, Handle<Node> parent, Vector2 start, Callback onComplete) {
    for (int left = count; left > 0 && parent; --left) {
        CurrencyExplossionEffect* coin = PickFromPoolAndSetInWorld(parent, start, false);
        // Leaving the loop here keeps `onComplete` filled, so the check at the end still calls it.
        if (!coin)
            break;
        Canvas::FollowCamera();
        // The exchange empties `onComplete`, so the check after the loop can't call it a second
        // time.
        const Callback onLand = left == 1 ? std::exchange(onComplete, nullptr) : nullptr;
        coin->Play(_currencyDestiny->Position() - parent->Position(), WhileAlive(this, [this, coin, onLand] {
                       ReturnToPool(coin);
                       if (onLand)
                           onLand();
                   }));
        // The count runs down, so a burst of 10 pauses after the coins numbered 8 and 4 and leaves
        // in groups of 3, 4 and 3. The parent may go during a pause, which is why the loop tests
        // it again.
        if (left % coinsInGroup == 0)
            co_await Seconds(groupInterval);
    }
    // Still here when there was no last coin to carry it.
    if (onComplete)
        onComplete();
}

}
