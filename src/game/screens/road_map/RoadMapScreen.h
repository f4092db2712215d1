#pragma once

#include "game/screens/road_map/RoadMapView.h"

namespace com::Ostavel {
class Button;
}

namespace com::Ostavel::Mirefold {

class WatchVideoButton;

/// One prize of a step.
class RoadPointReward final : public Behaviour {
public:
    static void Describe(Type<RoadPointReward>& type);

    void Init(const RoadMapView& view, const RoadMapStepReward& reward);

private:
    Sprite* _timeJump = nullptr;
    Sprite* _gemsSmall = nullptr;
    Sprite* _gemsBig = nullptr;
    int _gemsGap = 0;
    Handle<Image> _image;
    Handle<Text> _text;
};

/// One step on the road: its prizes and the one way to pay for it.
class RoadPoint final : public Behaviour {
public:
    static void Describe(Type<RoadPoint>& type);

    void Init(RoadMapView& view, const RoadMapStep& step);
    void SetUnlocked(bool unlocked);
    /// Returns where its prizes are, in the world.
    Vector2 MarkTaken();
    /// Every payment control presses through this.
    void Get();

private:
    Handle<Button> _payButton;
    Handle<Text> _priceText;
    Handle<WatchVideoButton> _adButton;
    Handle<Node> _lock;
    Handle<Node> _tick;
    Handle<Node> _rewardPanel;
    Prefab _rewardPrefab;

    Handle<RoadMapView> _roadMapView;
    StepType _type = StepType::FREE;
};

/// The next few steps of the road map, of which only the first can be taken.
class RoadMapScreen final : public ScreenOf<RoadMapView> {
public:
    static void Describe(Type<RoadMapScreen>& type);

    /// The first point has been paid for. Returns where its prizes are.
    Vector2 MarkTaken();
    /// Its prizes have been shown: the road moves on.
    void ChangeCurrentPoint();
    /// As its close button, which is off while a step is being taken.
    void Back() override;

private:
    void OnSetup() override;
    RoadPoint& AddPoint();

    Handle<Text> _title;
    Handle<Image> _backGroundLogo;
    Handle<Text> _timerText;
    Handle<Button> _closeButton;
    Handle<Node> _roadTransform;
    Prefab _pointPrefab;
    std::vector<Vector2> _positions;

    std::deque<Handle<RoadPoint>> _roadPoints;
    /// The step that the next new point stands for.
    int _nextStep = 0;
};

}
