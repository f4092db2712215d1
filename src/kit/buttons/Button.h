#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "kit/buttons/ButtonStylePresets.h"

#include <optional>

namespace com::Ostavel {

/// Something to tap or hold. It shows its state through shared presets, and hands a drag to the list it lies in.
class Button : public Behaviour, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    enum class ButtonMode {
        /// Acts when the finger lifts over it.
        OnClick,
        OnDown,
        /// Acts whenever the finger comes down or back on it, and releases whenever it lifts or leaves.
        OnDownAndRelease,
        /// Acts again and again while held, and once more when the finger lifts over it.
        OnHold,
    };
    using Graphics = std::vector<Handle<Graphic>>;

    static void Describe(Type<Button>& type);

    /// Whether it can be used. One that cannot still takes touches, and raises `NoInteractableAction`.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Content binds these on the node, as `press:`, `release:` and `pressDisabled:`.
    Event<> Action;
    Event<> ReleaseAction;
    Event<> NoInteractableAction;

    // What shows the state, for parts that are made at run time.
    void AddBottomImages(const Graphics& images) { Append(_bottomImages, images); }
    void AddStrokeImages(const Graphics& images) { Append(_strokeImages, images); }
    void AddBaseImages(const Graphics& images) { Append(_baseImages, images); }
    void AddBaseTexts(const Graphics& texts) { Append(_baseTexts, texts); }
    void AddInnerPanelImages(const Graphics& images) { Append(_innerPanelImages, images); }
    void AddInnerPanelTexts(const Graphics& texts) { Append(_innerPanelTexts, texts); }
    void AddTintGraphics(const Graphics& graphics) { Append(_tintGraphics, graphics); }
    /// The node's present size, or scale, becomes the normal one.
    void ChangeResizeObject(NodeRef node);
    void ChangeRescaleObject(NodeRef node);

    /// Gives a press in progress to the button that takes this one's place under the finger, as when a look changes
    /// in the middle of a hold: the successor goes on with the hold where this one stood, and gets the release. The
    /// successor must already be active, and stand where this one does.
    void HandOverPress(Button& successor);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using State = ButtonStylePresets::ButtonStatePreset;

    static void Append(Graphics& graphics, const Graphics& more);

    Routine Hold(double firstWait);
    void TakePress(bool isHovered, std::optional<double> holdWait);
    void EndPress();
    /// Whether the finger's coming and going counts.
    bool FollowsFinger() const { return _enabled && _pointerDown && !_draggedView; }
    ScrollView* ParentScrollView() const;

    const ButtonStylePresets& Presets() const;
    const State& RestingState() const { return _enabled ? Presets().Normal() : Presets().Disabled(); }
    /// The state that a newly named resize or rescale object starts in.
    const State& StartingState() const;
    Vector2 SizeIn(const State& state) const;
    Vector2 ScaleIn(const State& state) const;
    void PlayAnimation(const State& state);
    void Show(const State& state, float seconds);

    ButtonMode _mode = ButtonMode::OnClick;
    float _firstActionDelay = 0.5f;
    float _holdActionRate = 0.1f;
    bool _enabled = true;

    ButtonStylePresets* _stylePresets = nullptr;
    Graphics _bottomImages;
    Graphics _strokeImages;
    Graphics _baseImages;
    Graphics _baseTexts;
    Graphics _innerPanelImages;
    Graphics _innerPanelTexts;
    Graphics _tintGraphics;
    Handle<Node> _resizeObject;
    Handle<Node> _rescaleObject;
    Vector2 _normalSize;
    Vector2 _normalScale{1, 1};
    Tween _transition;

    bool _pointerDown = false;
    bool _pointerHover = false;
    Handle<ScrollView> _draggedView;
    RoutineHandle _hold;
    /// When a running hold acts next, on the game clock.
    double _nextHoldAction = 0;
};

}
