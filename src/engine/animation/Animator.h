#pragma once

#include "engine/animation/Rig.h"

namespace com::Ostavel {

/// A rig that code drives by named flags and triggers, leaving it to the content which clips they play.
class Animator : public Rig {
public:
    static void Describe(Type<Animator>& type);

    /// Plays the flag's clip for that value, unless it was last set to the same.
    void SetFlag(std::string_view name, bool value);
    /// Plays the clip of that name. Every flag then counts as not set.
    void SetTrigger(std::string_view name);

private:
    struct Flag {
        std::string whenOff;
        std::string whenOn;
        std::optional<bool> value;
    };

    void ReadFlags(const Data& flags);

    std::map<std::string, Flag, std::less<>> _flags;
};

}
