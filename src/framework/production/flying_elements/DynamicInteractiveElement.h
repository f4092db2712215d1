#pragma once

#include "engine/animation/Rig.h"
#include "engine/localization/Term.h"
#include "engine/tween/Tween.h"
#include "framework/core/objects/Behaviours.h"
#include "framework/production/flying_elements/DynamicInteractiveElementModel.h"
#include "kit/audio/AudioEvent.h"

namespace com::Ostavel::HalcyraFramework::inline DynamicInteractiveElements {

/// A creature that crosses the screen with a prize. Touched, it plays "Explode" and pays; untouched, it flies off.
class DynamicInteractiveElement : public WorldBehaviour {
public:
    enum class ERewardType { SoftCurrency, HardCurrency };

    static void Describe(Type<DynamicInteractiveElement>& type);
    /// Starts the flight, from the left or the right.
    void Setup(IDynamicInteractiveElementsHost& host, DynamicInteractiveElementModel& model, std::string key);

    /// Its template's name.
    const std::string& Key() const { return GetNode().Name(); }
    std::string Name() const { return _nameTerm.Translate(); }
    DynamicInteractiveElementModel& Model() const { return *_model; }

    // The prize.
    ERewardType RewardType() const { return _rewardType; }
    /// Null until it is paid.
    const std::shared_ptr<IRewardController>& RewardController() const { return _rewardController; }
    /// What was paid, with any video's extra.
    double RewardValue() const { return _rewardValue; }
    /// Multiplies the prize and pays and saves the extra at once: in the change of the video that won it, when that
    /// video's listener calls it as the video ends.
    void Multiply(float multiplier);

    /// Caught: once it has exploded, the prize is paid, and saved a second later with what counts it.
    static inline Event<DynamicInteractiveElement&> OnInteract;
    /// The same, for what counts the prizes taken.
    static inline Event<DynamicInteractiveElement&> OnTakeReward;
    /// Offers a video. The listener must call back once with the multiplier won and not yet paid, 1 for none; the
    /// element waits for it.
    static inline Event<DynamicInteractiveElement&, std::function<void(float)>> OnCanShowAdReward;
    /// Carries the extra amount.
    static inline Event<DynamicInteractiveElement&, double> OnAdRewardTake;

private:
    void Fly();
    void TurnAround();
    void InputModule_OnProcess(bool& active);
    Routine Interact();
    void TakeReward();
    void ShowReward();

    Term _nameTerm;
    /// The lowest and highest flight.
    Vector2 _originRange;
    float _flyDuration = 10;
    Ease _flyEase = Ease::Linear;
    /// How often it crosses.
    int _flyLoops = 1;
    float _zigZagDuration = 1;
    float _zigZagAmplitude = 0.2f;
    Ease _zigZagEase = Ease::InOutSine;
    /// How far beyond the screen's edge it is out of sight.
    float _graphicWidth = 0;
    /// The character, facing right.
    Handle<Rig> _animation;
    AudioEvent* _explosionSound = nullptr;

    Handle<IDynamicInteractiveElementsHost> _context;
    DynamicInteractiveElementModel* _model = nullptr;
    ERewardType _rewardType = ERewardType::SoftCurrency;
    std::shared_ptr<IRewardController> _rewardController;
    double _rewardValue = 0;
    Vector2 _killPosition;
    bool _isTouched = false;
};

}
