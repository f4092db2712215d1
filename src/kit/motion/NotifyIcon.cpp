/*
 * Repeats a hop of 1.85 seconds: a wait of 1.2, a rise of 0.05 and a bounce down of 0.6.
 */
#include "kit/motion/NotifyIcon.h"

#include "engine/tween/Tweens.h"

namespace com::Ostavel {

void NotifyIcon::OnEnable() {
    _restingY = GetNode().AnchoredPosition().y;
    _tween = Tweens::Sequence(this)
                 .AppendInterval(1.2f)
                 .Append(Tweens::AnchorMoveY(this, _restingY + 30, 0.05f))
                 .Append(Tweens::AnchorMoveY(this, _restingY, 0.6f).SetEase(Ease::OutBounce))
                 .SetLoops(Tween::Endless);
}

// Without the reset, disabling in mid-hop would make the next OnEnable take the raised height for
// the resting one.
void NotifyIcon::OnDisable() {
    _tween.Kill();
    GetNode().SetAnchoredY(_restingY);
}

}
