/*
 * Reads the keys of one track and finds its value at a given time. The constructor accepts three
 * shapes and turns each into a list of keys sorted by time, which both lookups search through
 * FirstAfter.
 */
#include "engine/animation/Keyframes.h"

#include "engine/content/Codec.h"

namespace com::Ostavel {
namespace {

float ReadValue(const Data& data) {
    return data.GetKind() == Data::Kind::Bool ? static_cast<float>(data.AsBool()) : data.AsFloat();
}

}

Keyframes::Keyframes(const Data& data, float length, Ease ease) {
    if (data.IsMap()) {
        for (const Data::Entry& entry : data.Entries()) {
            const float time = KeyOf(entry).AsFloat();
            // Equal times are refused too, so two neighbouring keys always have a gap to
            // interpolate over.
            if (time < 0 || time > length || (!_keys.empty() && time <= _keys.back().time))
                entry.value.Fail(fmt::format("the times of keys must rise from 0 to the clip's length, {}", length));
            Add(time, entry.value, ease);
        }
    } else if (data.IsList()) {
        // Three values over 2 seconds leave two gaps and land on 0, 1 and 2. The lower bound of 1
        // keeps a lone value from dividing by zero.
        const float gaps = std::max(static_cast<float>(data.Items().size()) - 1, 1.0f);
        for (const Data& item : data.Items())
            Add(length * (static_cast<float>(_keys.size()) / gaps), item, ease);
    } else {
        Add(0, data, ease);
    }
    // Both lookups count on at least one key.
    if (_keys.empty())
        data.Fail("a track needs a key");
}

float Keyframes::At(float time) const {
    const auto next = FirstAfter(time);
    if (next == _keys.begin() || next == _keys.end())
        return StepAt(time);
    const Key& previous = *std::prev(next);
    return Lerp(previous.value, next->value, Evaluate(next->ease, InverseLerp(previous.time, next->time, time)));
}

float Keyframes::StepAt(float time) const {
    const auto next = FirstAfter(time);
    return next == _keys.begin() ? next->value : std::prev(next)->value;
}

void Keyframes::Add(float time, const Data& data, Ease ease) {
    if (!data.IsList())
        _keys.push_back({time, ReadValue(data), ease});
    else if (data.Items().size() == 2)
        _keys.push_back({time, ReadValue(data.Items()[0]), Read<Ease>(data.Items()[1])});
    else
        data.Fail("expected a value, or [value, Ease]");
}

std::vector<Keyframes::Key>::const_iterator Keyframes::FirstAfter(float time) const {
    // A key exactly at this time counts as reached, so the result is the one after it.
    return std::ranges::upper_bound(_keys, time, {}, &Key::time);
}

}
