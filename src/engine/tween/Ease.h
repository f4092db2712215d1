#pragma once

namespace com::Ostavel {

/// The standard easing curves. A flash is a single sweep from start to end.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash, OutFlash, InOutFlash,
    Flash,
};
// clang-format on

/// Exactly 0 at 0 and 1 at 1; in between, Back and Elastic leave that range.
float Evaluate(Ease ease, float t);

}
