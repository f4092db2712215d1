#pragma once

#include "engine/animation/RigClips.h"
#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

/// Plays named clips of keyframes on the nodes below it, one clip at a time: characters, chests and the like.
/// Its time stands still while it is switched off.
class Rig : public Behaviour {
public:
    struct Completion {
        std::string_view clip;
        bool looping;
    };

    static void Describe(Type<Rig>& type);

    // Playing shows the first pose at once. The empty name plays nothing; an unknown one throws.
    /// Once or looping, as the clip is authored.
    void Play(std::string_view name);
    void PlayOnce(std::string_view name) { Begin(Named(name), false); }
    void PlayLooping(std::string_view name) { Begin(Named(name), true); }
    /// Returns every node to rest.
    void Stop();
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    /// False once a clip has ended, though it keeps its last pose.
    bool IsPlaying() const { return _isPlaying; }
    // Both are empty when there is none.
    std::string_view CurrentClip() const { return _clip ? _clip->name : std::string_view(); }
    std::string_view FirstClip() const;

    /// Raised at the end of a clip, and of each lap of a looping one. A clip that was replaced never completes.
    Event<const Completion&> OnComplete;

protected:
    void OnCreate() override;
    void Update() override;

    const RigClips& Clips() const { return _clips; }

private:
    void SetStartingClip(const Data& name) { _startingClip = &_clips.Get(name); }
    void PlayAction(const std::string& name) { Play(name); }
    const RigClips::Clip* Named(std::string_view name) const;
    void Begin(const RigClips::Clip* clip, bool loop);
    void Pose();

    RigClips _clips;
    const RigClips::Clip* _startingClip = nullptr;
    float _speed = 1;
    /// The seconds over which one clip's pose gives way to the next one's.
    float _blend = 0;
    /// Whether a looping starting clip begins anywhere, so that a crowd is not in step.
    bool _randomPhase = false;

    const RigClips::Clip* _clip = nullptr;
    bool _isPlaying = false;
    bool _isLooping = false;
    float _time = 0;
    float _blendLeft = 0;
    std::vector<float> _blendFrom;
};

}
