/*
 * Turns named flags and triggers into clips of the rig beneath.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Type.h"

namespace com::Ostavel {

void Animator::Describe(Type<Animator>& type) {
    type.Extends<Rig>().Property("flags", &Animator::ReadFlags);
}

void Animator::SetFlag(std::string_view name, bool value) {
    const auto found = _flags.find(name);
    // The clips must be read before the flags, since ReadFlags looks each one up.
    if (found == _flags.end())
        throw DataError(fmt::format("{} has no flag \"{}\"", GetNode().Path(), name));
    Flag& flag = found->second;
    // An unset flag equals neither value, so even a first false plays its clip.
    if (std::exchange(flag.value, value) != value)
        Play(value ? flag.whenOn : flag.whenOff);
}

void Animator::SetTrigger(std::string_view name) {
    // Comes first, so that an unknown name throws with the flags untouched.
    PlayOnce(name);
    for (auto& [flagName, flag] : _flags)
        flag.value.reset();
}

void Animator::ReadFlags(const Data& flags) {
    for (const auto& [name, clips] : flags.Entries())
        _flags[name] = {Clips().Get(clips.At("off")).name, Clips().Get(clips.At("on")).name};
}

}
