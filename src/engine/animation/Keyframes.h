#pragma once

#include "engine/tween/Ease.h"

#include <vector>

namespace com::Ostavel {

class Data;

/// A number that changes over a clip. It is authored as one value for the whole clip, a list of values spread evenly
/// from its start to its end, or a map from seconds to `value` or `[value, Ease]`; an ease leads up to its key.
class Keyframes {
public:
    Keyframes(const Data& data, float length, Ease ease);

    /// Before the first key and after the last, their values hold.
    float At(float time) const;
    /// The value of the last key reached.
    float StepAt(float time) const;

private:
    struct Key {
        float time;
        float value;
        Ease ease;
    };

    void Add(float time, const Data& data, Ease ease);
    std::vector<Key>::const_iterator FirstAfter(float time) const;

    std::vector<Key> _keys;
};

}
