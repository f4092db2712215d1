#pragma once

#include "engine/animation/AnimatedValue.h"
#include "engine/animation/Keyframes.h"
#include "engine/content/Codec.h"

#include <string>

namespace com::Ostavel {

/// A rig's clips, bound to the nodes they move. docs/animation.md shows how they are written.
struct RigClips {
    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        /// What follows when it ends; may be empty.
        std::string then;
        /// In the order of `values`; empty for a value that this clip leaves at rest.
        std::vector<std::optional<Keyframes>> tracks;
    };

    /// Null when there is none.
    const Clip* Find(std::string_view name) const;
    /// The clip that the text in `name` names; otherwise an error at that place.
    const Clip& Get(const Data& name) const;

    std::vector<Clip> clips;
    /// Everything that any clip moves.
    std::vector<AnimatedValue> values;
};

template <>
struct Codec<RigClips> {
    static constexpr bool Required = true;
    static void Read(RigClips& value, const Data& data, const ReadContext& context);
};

}
