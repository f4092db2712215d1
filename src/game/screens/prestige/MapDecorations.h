#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

/// A ripple that shows, drifts a little and is gone, each at a pace of its own.
class Wave : public Behaviour {
public:
    static void Describe(Type<Wave>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Roll();

    Handle<Node> _waveTransform;
    Handle<Image> _waveImage;

    RoutineHandle _start;
    Tween _tween;
};

/// Foam that laps at a shore.
class ShoreAnimation : public Behaviour {
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

    Tween _tween;
};

/// Shows the sentences of a category in turn, in no order. All such texts draw from one pile, so that none repeats
/// before every sentence was seen.
class RandomSentence : public Behaviour {
public:
    static void Describe(Type<RandomSentence>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _periodicCall.Kill(); }
    void OnDestroy() override { _currentSentence.clear(); }
    void UpdateSentence();

    Handle<Text> _sentenceText;
    std::string _sentencesCategory;
    float _sentencePeriod = 6;

    RoutineHandle _periodicCall;
    static inline std::vector<std::string> _sentencesKeys;
    static inline std::string _currentSentence;
};

}
