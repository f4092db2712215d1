/*
 * Plays one clip at a time over all the values that the rig's clips drive. Begin switches clips
 * and remembers the pose to blend from, Update moves the time on and handles the end of a clip,
 * and Pose writes every value for the current time. A value the current clip does not mention goes
 * back to its neutral, so no clip leaves traces in the next.
 */
#include "engine/animation/Rig.h"

#include "engine/content/Type.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace com::Ostavel {

void Rig::Describe(Type<Rig>& type) {
    type.Extends<Behaviour>()
        .Field("clips", &Rig::_clips)
        .Property("start", &Rig::SetStartingClip)
        .Property("speed", &Rig::SetSpeed)
        .Field("blend", &Rig::_blend)
        .Field("randomPhase", &Rig::_randomPhase)
        .Action("Play", &Rig::PlayAction)
        .Action("Stop", &Rig::Stop);
}

void Rig::Play(std::string_view name) {
    const RigClips::Clip* clip = Named(name);
    Begin(clip, clip && clip->loop);
}

void Rig::Stop() {
    _clip = _startingClip = nullptr;
    _isPlaying = false;
    // Without a blend, the nodes jump to rest in the Pose below.
    _blendLeft = 0;
    Pose();
}

std::string_view Rig::FirstClip() const {
    return _clips.clips.empty() ? std::string_view() : _clips.clips.front().name;
}

void Rig::OnCreate() {
    // Its owner may have chosen a clip already.
    if (_clip || !_startingClip)
        return;
    Begin(_startingClip, _startingClip->loop);
    // Begin has already posed the clip at 0, so the new time needs a second Pose.
    if (_randomPhase && _isLooping) {
        _time = Random::Range(0.0f, _clip->length);
        Pose();
    }
}

void Rig::Update() {
    // A clip that has ended is still updated until its blend has run out.
    if (!_isPlaying && _blendLeft <= 0)
        return;
    _blendLeft -= Time::Delta();
    _time += Time::Delta() * _speed;

    const RigClips::Clip& clip = *_clip;
    const bool completes = _isPlaying && _time >= clip.length;
    // Keeps the overshoot: 1.6 seconds into a clip of 1.5 go on from 0.1. A frame that spans
    // several laps completes once.
    if (completes && _isLooping)
        _time = clip.length > 0 ? std::fmod(_time, clip.length) : 0;
    else if (completes)
        _isPlaying = false;

    // A looping clip out of sight only keeps time. One that ends is posed regardless, because its
    // last pose stays.
    if (!_isLooping || !IsOutOfSight(GetNode()))
        Pose();
    if (!completes)
        return;

    // Taken before Play, which may change the looping flag. The event comes last, so a clip that a
    // listener starts replaces the follower.
    const Completion completion{clip.name, _isLooping};
    if (!_isLooping)
        Play(clip.then);
    OnComplete.Raise(completion);
}

const RigClips::Clip* Rig::Named(std::string_view name) const {
    const RigClips::Clip* clip = _clips.Find(name);
    if (!clip && !name.empty())
        throw DataError(fmt::format("{} has no clip \"{}\"", GetNode().Path(), name));
    return clip;
}

void Rig::Begin(const RigClips::Clip* clip, bool loop) {
    if (!clip)
        return;
    // Looks at the clip being replaced, so it must run before the new one is stored. A first clip,
    // or one begun while switched off, shows at once.
    _blendLeft = _clip && IsActiveAndEnabled() ? _blend : 0;
    _blendFrom.clear();
    for (AnimatedValue& value : _clips.values)
        _blendFrom.push_back(value.Current());

    _clip = clip;
    _isPlaying = true;
    _isLooping = loop;
    _time = 0;
    Pose();
}

void Rig::Pose() {
    for (size_t i = 0; i < _clips.values.size(); ++i) {
        AnimatedValue& value = _clips.values[i];
        const Keyframes* track = _clip && _clip->tracks[i] ? &*_clip->tracks[i] : nullptr;
        float posed = !track ? value.Neutral() : value.IsStepped() ? track->StepAt(_time) : track->At(_time);
        // With a blend of 0.2 and 0.05 left, a quarter of the old pose remains. Stepped values
        // switch at once.
        if (_blendLeft > 0 && !value.IsStepped())
            posed = Lerp(posed, _blendFrom[i], _blendLeft / _blend);
        value.Set(posed);
    }
}

}
