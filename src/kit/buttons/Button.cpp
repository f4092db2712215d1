/*
 * Turns pointer events into Action, ReleaseAction and NoInteractableAction, and shows the state by
 * animating size, scale and colours. Two flags, finger down and finger over the button, are read
 * together with the mode to decide what is raised; EndPress is the usual way out of a press. In
 * OnHold mode the Hold routine repeats the action while the finger stays. A drag is passed to the
 * enclosing scroll view and, except in OnDownAndRelease mode, cancels the press.
 */
#include "kit/buttons/Button.h"

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace com::Ostavel {

void Button::Describe(Type<Button>& type) {
    type.NodeKey("press", &Button::Action)
        .NodeKey("release", &Button::ReleaseAction)
        .NodeKey("pressDisabled", &Button::NoInteractableAction)
        .Field("mode", &Button::_mode)
        .Field("firstActionDelay", &Button::_firstActionDelay)
        .Field("holdActionRate", &Button::_holdActionRate)
        .Field("enabled", &Button::_enabled)
        .Optional("stylePresets", &Button::_stylePresets)
        .Field("bottomImages", &Button::_bottomImages)
        .Field("strokeImages", &Button::_strokeImages)
        .Field("baseImages", &Button::_baseImages)
        .Field("baseTexts", &Button::_baseTexts)
        .Field("innerPanelImages", &Button::_innerPanelImages)
        .Field("innerPanelTexts", &Button::_innerPanelTexts)
        .Field("tintGraphics", &Button::_tintGraphics)
        .Optional("resizeObject", &Button::_resizeObject)
        .Optional("rescaleObject", &Button::_rescaleObject)
        .Action("SetEnabled", &Button::SetEnabled);
}

void Button::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    // RestingState already sees the new flag, so this moves to the look the button now has.
    PlayAnimation(RestingState());
    // A hold goes on to its next repeat, which tells the player why it stops.
    if (!enabled && !(_pointerDown && _mode == ButtonMode::OnHold))
        EndPress();
}

void Button::ChangeResizeObject(NodeRef node) {
    _resizeObject = node.Get();
    _normalSize = node->SizeDelta();
    node->SetSizeDelta(SizeIn(StartingState()));
}

void Button::ChangeRescaleObject(NodeRef node) {
    _rescaleObject = node.Get();
    _normalScale = node->Scale();
    node->SetScale(ScaleIn(StartingState()));
}

void Button::HandOverPress(Button& successor) {
    if (&successor == this || !_pointerDown)
        return;
    std::optional<double> holdWait;
    // With the next repeat due at 12.5 s and the clock at 12.3 s, the successor waits 0.2 s; a
    // time already past gives 0. Without a running hold this stays empty, and TakePress starts
    // none.
    if (_hold.IsRunning())
        holdWait = std::max(0.0, _nextHoldAction - Time::Game());
    const bool isHovered = _pointerHover;
    _hold.Kill();
    // EndPress is avoided here because in OnDownAndRelease mode it would raise ReleaseAction,
    // which is now the successor's to raise.
    _pointerDown = _pointerHover = false;
    PlayAnimation(RestingState());
    EventSystem::HandOverPress(GetNode(), successor.GetNode());
    successor.TakePress(isHovered, holdWait);
}

void Button::TakePress(bool isHovered, std::optional<double> holdWait) {
    _pointerDown = true;
    _pointerHover = isHovered;
    PlayAnimation(_enabled ? Presets().Pressed() : RestingState());
    _hold.Kill();
    if (_mode == ButtonMode::OnHold && holdWait)
        _hold = Routines::Run(this, Hold(*holdWait));
}

void Button::OnPointerDown(const PointerEvent&) {
    // Returning before _pointerDown is set means that the lift of this touch raises nothing.
    if (!_enabled) {
        NoInteractableAction.Raise();
        return;
    }
    _pointerDown = _pointerHover = true;
    PlayAnimation(Presets().Pressed());
    if (_mode == ButtonMode::OnHold) {
        _hold.Kill();
        // With the default times the action comes about 0.5, 0.6, 0.7 s and so on after the press.
        // A finger lifted earlier, say at 0.3 s, gets just the one from OnPointerUp.
        _hold = Routines::Run(this, Hold(_firstActionDelay));
    } else if (_mode != ButtonMode::OnClick) {
        Action.Raise();
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    const bool wasPressed = _enabled && _pointerDown;
    // Worked out before EndPress clears both flags; the action itself waits until the press is
    // over, so its handlers find the button released.
    const bool acts = wasPressed && _pointerHover && (_mode == ButtonMode::OnClick || _mode == ButtonMode::OnHold);
    if (wasPressed)
        PlayAnimation(RestingState());
    EndPress();
    if (acts)
        Action.Raise();
}

void Button::OnPointerEnter(const PointerEvent&) {
    // The flag is updated even when the rest is skipped, because Hold and OnPointerUp read it.
    // OnPointerDown sets it too, so an enter that follows the press does not act twice.
    if (std::exchange(_pointerHover, true) || !FollowsFinger())
        return;
    PlayAnimation(Presets().Pressed());
    if (_mode == ButtonMode::OnDownAndRelease)
        Action.Raise();
}

void Button::OnPointerExit(const PointerEvent&) {
    if (!std::exchange(_pointerHover, false) || !FollowsFinger())
        return;
    PlayAnimation(RestingState());
    if (_mode == ButtonMode::OnDownAndRelease)
        ReleaseAction.Raise();
}

void Button::OnPotentialDrag(const PointerEvent& event) {
    if (ScrollView* view = ParentScrollView())
        view->OnPotentialDrag(event);
}

void Button::OnBeginDrag(const PointerEvent& event) {
    _draggedView = ParentScrollView();
    if (!_draggedView)
        return;
    // Also when the finger is already outside: it may come back over the button as the list follows it.
    if (_pointerDown && _mode != ButtonMode::OnDownAndRelease) {
        // With the press cleared, the lift at the end of a scroll does not count as a click.
        EndPress();
        PlayAnimation(RestingState());
    }
    _draggedView->OnBeginDrag(event);
}

void Button::OnDrag(const PointerEvent& event) {
    if (_draggedView)
        _draggedView->OnDrag(event);
}

void Button::OnEndDrag(const PointerEvent& event) {
    // Taken out first, so the view hears of the end once even if OnDisable and the drag's own end
    // both come here.
    if (ScrollView* view = std::exchange(_draggedView, nullptr))
        view->OnEndDrag(event);
}

void Button::OnCreate() {
    if (_resizeObject)
        _normalSize = _resizeObject->SizeDelta();
    if (_rescaleObject)
        _normalScale = _rescaleObject->Scale();
}

void Button::OnEnable() {
    Show(RestingState(), 0);
}

void Button::OnDisable() {
    // No more events will come, and the list must not wait for them.
    OnEndDrag({});
    EndPress();
}

void Button::Append(Graphics& graphics, const Graphics& more) {
    graphics.insert(graphics.end(), more.begin(), more.end());
}

Routine Button::Hold(double firstWait) {
    _nextHoldAction = Time::Game() + firstWait;
    co_await Seconds(firstWait);
    // Checked only on waking: a finger that left and returned during the wait keeps the hold, one
    // still away ends it, and coming back later does not restart it.
    while (_pointerHover) {
        if (!_enabled) {
            EndPress();
            NoInteractableAction.Raise();
            co_return;
        }
        // Before the action, which may hand the press over.
        _nextHoldAction = Time::Game() + _holdActionRate;
        Action.Raise();
        co_await Seconds(_holdActionRate);
    }
}

void Button::EndPress() {
    _hold.Kill();
    _pointerHover = false;
    // The flag falls before the event, so a handler that disables the button and gets back here
    // does not raise it again.
    if (std::exchange(_pointerDown, false) && _mode == ButtonMode::OnDownAndRelease)
        ReleaseAction.Raise();
}

ScrollView* Button::ParentScrollView() const {
    return GetNode().GetInParents<ScrollView>();
}

const ButtonStylePresets& Button::Presets() const {
    static const ButtonStylePresets unchanging;
    return _stylePresets ? *_stylePresets : unchanging;
}

const Button::State& Button::StartingState() const {
    return !IsComponentEnabled() ? Presets().Disabled() : _pointerDown ? Presets().Pressed() : Presets().Normal();
}

Vector2 Button::SizeIn(const State& state) const {
    // Only the difference from the Normal preset counts: for a normal width of 100, resize values
    // of 10 in Normal and 4 in Pressed give 94.
    return _normalSize + (state.resize - Presets().Normal().resize);
}

Vector2 Button::ScaleIn(const State& state) const {
    return _normalScale + (state.rescale - Presets().Normal().rescale);
}

void Button::PlayAnimation(const State& state) {
    // Otherwise OnEnable will show the state.
    if (IsActiveAndEnabled())
        Show(state, Presets().TransitionsDuration());
}

void Button::Show(const State& state, float seconds) {
    // Two transitions at once would pull the same nodes towards different states.
    _transition.Kill();
    const Sequence transition = Tweens::Sequence(this);
    _transition = transition;
    if (_resizeObject)
        transition.Join(Tweens::SizeDelta(_resizeObject, SizeIn(state), seconds));
    if (_rescaleObject)
        transition.Join(Tweens::Scale(_rescaleObject, ScaleIn(state), seconds));

    const auto recolor = [&](const Graphics& graphics, Color color) {
        for (Graphic* graphic : graphics) {
            if (graphic)
                transition.Join(Tweens::Tint(graphic, color, seconds));
        }
    };
    if (const StylePreset* style = state.style) {
        recolor(_bottomImages, style->BottomColor());
        recolor(_strokeImages, style->StrokeColor());
        recolor(_baseImages, style->BaseColor());
        recolor(_baseTexts, style->BaseTextColor());
        recolor(_innerPanelImages, style->InnerPanelColor());
        recolor(_innerPanelTexts, style->InnerPanelTextColor());
    }
    // The tint fades on the graphic itself, outside the sequence, so it is given the duration
    // directly.
    for (Graphic* graphic : _tintGraphics) {
        if (graphic)
            graphic->CrossFadeTint(state.tintColor, seconds);
    }
    // A zero duration, as from OnEnable, has to show the state at once rather than on a later
    // tween update.
    if (seconds <= 0)
        transition.Complete();
}

}
