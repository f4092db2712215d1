#pragma once

#include "engine/tween/Tweens.h"

namespace com::Ostavel::Mirefold {

/// Keeps an offer's amount swelling and settling for as long as it is shown: from its resting size to a fifth larger
/// in half a second, and back.
inline Tween PulseOfferAmount(NodeRef amount) {
    amount->SetScale(1);
    return Tweens::Scale(amount, 1.2f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
}

}
