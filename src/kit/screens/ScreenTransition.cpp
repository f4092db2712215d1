/*
 * Plays a popup's entrance and exit as one tween sequence, which each effect kills and builds
 * anew. The base class handles the dimmer, buttons, sounds and touches, while a subclass adds the
 * panel's moves through Enter and Leave. The shown flag is switched first, because the restart
 * reads it to decide on touches. The slide also remembers where its nodes rest, so that it can be
 * cut short and replayed without drifting.
 */
#include "kit/screens/ScreenTransition.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "kit/screens/ScreenSounds.h"

namespace com::Ostavel {

void ScreenTransition::Describe(Type<ScreenTransition>& type) {
    type.Extends<Behaviour>()
        .Optional("overlay", &ScreenTransition::_overlay)
        .Field("dim", &ScreenTransition::_dim)
        .Field("dimTime", &ScreenTransition::_dimTime)
        .Field("undimTime", &ScreenTransition::_undimTime)
        .Field("panel", &ScreenTransition::_panel)
        .Field("showTime", &ScreenTransition::_showTime)
        .Field("hideTime", &ScreenTransition::_hideTime)
        .Field("buttons", &ScreenTransition::_buttons)
        .Field("buttonTime", &ScreenTransition::_buttonTime)
        .Field("buttonsInTurn", &ScreenTransition::_buttonsInTurn)
        .Field("showSound", &ScreenTransition::_showSound)
        .Field("hideSound", &ScreenTransition::_hideSound)
        .Action("Show", &ScreenTransition::Show)
        .Action("Hide", &ScreenTransition::Hide);
}

// A call while already shown returns at once, and its callbacks are never run.
void ScreenTransition::ShowEffect(Callback onPanelArrive, Callback onEnd) {
    if (std::exchange(_isShown, true))
        return;
    if (_showSound)
        ScreenSounds::OnOpen.Raise();
    SetActive(true);
    Restart();

    if (_overlay) {
        _overlay->SetAlpha(0);
        _sequence.Insert(0, Tweens::Fade(_overlay, _dim, _dimTime));
    }
    Enter(_sequence);
    // Appended after Enter has inserted its moves, so it waits for the longest of them and the
    // dimmer: with a dim time of 0.2 and a panel time of 0.3 it runs at 0.3.
    _sequence.AppendCallback([onPanelArrive] {
        if (onPanelArrive)
            onPanelArrive();
    });
    for (Node* button : _buttons) {
        button->SetScale(0);
        const Tween pop = Tweens::Scale(button, 1, _buttonTime).SetEase(Ease::OutBack);
        // The first button is appended even when all pop together, because it sets the start that
        // the others join. Three buttons of 0.2 seconds take 0.2 together and 0.6 in turn.
        _buttonsInTurn || button == _buttons.front() ? _sequence.Append(pop) : _sequence.Join(pop);
    }
    if (onEnd)
        _sequence.OnComplete(this, std::move(onEnd));
}

void ScreenTransition::HideEffect(Callback action) {
    // The node goes inactive before `action` runs, so an action that shows the popup again is not
    // undone.
    const auto finish = [this, action] {
        SetActive(false);
        if (action)
            action();
    };
    // Not shown, yet with a sequence active, means that a hide is under way: this call is dropped
    // along with its action. With nothing playing, the hide finishes on the spot.
    if (!std::exchange(_isShown, false)) {
        if (!_sequence.IsActive())
            finish();
        return;
    }
    if (_hideSound)
        ScreenSounds::OnClose.Raise();
    Restart();

    // The request to keep the dimmer is used up here, so it holds for one hide.
    if (_overlay && !std::exchange(_keepsOverlay, false))
        _sequence.Insert(0, Tweens::Fade(_overlay, 0, _undimTime.value_or(_hideTime)));
    Leave(_sequence);
    _sequence.OnComplete(this, finish);
}

// Scaled to nothing before it is activated, so that it never appears at full size. The tween is
// not part of the sequence, so a hide does not kill it.
Tween ScreenTransition::PopIn(NodeRef button, float seconds) {
    button->SetScale(0);
    button->SetActive(true);
    return Tweens::Scale(button, 1, seconds).SetEase(Ease::OutBack);
}

// Expects `_isShown` to hold its new value already.
void ScreenTransition::Restart() {
    _sequence.Kill();
    _sequence = Tweens::Sequence(this);
    SetTouchable(_isShown);
}

// Passes over the whole branch that holds the dimmer, which goes on taking touches. A missing
// CanvasGroup is added only to switch touches off, as a part without one needs no switching on.
void ScreenTransition::SetTouchable(bool touchable) {
    for (const auto& part : GetNode().Children()) {
        if (_overlay && _overlay->GetNode().IsUnder(*part))
            continue;
        if (CanvasGroup* group = part->Get<CanvasGroup>())
            group->SetBlocksTouches(touchable);
        else if (!touchable)
            part->Add<CanvasGroup>().SetBlocksTouches(false);
    }
}

void UnfoldTransition::Describe(Type<UnfoldTransition>& type) {
    type.Extends<ScreenTransition>()
        .Field("startScale", &UnfoldTransition::_startScale)
        .Field("hideEase", &UnfoldTransition::_hideEase)
        .Field("buttonsVanishFirst", &UnfoldTransition::_buttonsVanishFirst);
}

void UnfoldTransition::Enter(const Sequence& sequence) {
    _panel->SetScale(_startScale);
    sequence.Insert(0, Tweens::Scale(_panel, 1, _showTime).SetEase(Ease::OutBack));
}

// The buttons vanish at once rather than by a tween. The next ShowEffect scales them up from 0
// again.
void UnfoldTransition::Leave(const Sequence& sequence) {
    for (Node* button : _buttons) {
        if (button && _buttonsVanishFirst)
            button->SetScale(0);
    }
    sequence.Insert(0, Tweens::Scale(_panel, 0, _hideTime).SetEase(_hideEase));
}

void SlideTransition::Riser::Describe(Type<Riser>& type) {
    type.Field("node", &Riser::node)
        .Field("sunk", &Riser::sunk)
        .Field("riseTime", &Riser::riseTime)
        .Field("sinkTime", &Riser::sinkTime)
        .Field("shake", &Riser::shake);
}

void SlideTransition::Describe(Type<SlideTransition>& type) {
    type.Extends<ScreenTransition>()
        .Field("enterFrom", &SlideTransition::_enterFrom)
        .Field("leaveTo", &SlideTransition::_leaveTo)
        .Field("risers", &SlideTransition::_risers)
        .Field("riders", &SlideTransition::_riders);
}

void SlideTransition::Enter(const Sequence& sequence) {
    // Buttons and riders have no entrance of their own, so this is what brings them back after an
    // earlier hide moved them away.
    for (const auto& [node, rest] : _rests) {
        if (node)
            node->SetAnchoredPosition(rest);
    }
    // Asked for before the panel is moved, since the first call records where it stands. A panel
    // resting at (0, 0) then starts from (-1380, -65).
    const Vector2 rest = RestOf(*_panel);
    _panel->SetAnchoredPosition(rest + _enterFrom);
    sequence.Insert(0, Tweens::AnchorMove(_panel, rest, _showTime).SetEase(Ease::OutBack));

    for (const Riser& riser : _risers) {
        // The rest height must be read before the riser is sunk, or on the first show the sunk
        // height would be recorded as its rest.
        const Tween rise = Tweens::AnchorMoveY(riser.node, RestOf(*riser.node).y, riser.riseTime);
        riser.node->SetAnchoredY(riser.sunk);
        MoveRiser(sequence, riser, rise.SetEase(Ease::OutBack), riser.riseTime);
    }
}

// Targets are measured from the rest position, so a hide that interrupts the entrance still ends
// in the same place.
void SlideTransition::Leave(const Sequence& sequence) {
    const auto leave = [&](Node& node) {
        sequence.Insert(0, Tweens::AnchorMove(node, RestOf(node) + _leaveTo, _hideTime));
    };
    leave(*_panel);
    for (const auto* nodes : {&_buttons, &_riders}) {
        for (Node* node : *nodes) {
            // A node under the panel is carried along by it, and a move of its own would take it
            // twice as far.
            if (node && !node->IsUnder(*_panel))
                leave(*node);
        }
    }
    for (const Riser& riser : _risers)
        MoveRiser(sequence, riser, Tweens::AnchorMoveY(riser.node, riser.sunk, riser.sinkTime), riser.sinkTime);
}

// Records the node's position on the first request and returns that same value ever after, so the
// first request must come before any move.
Vector2 SlideTransition::RestOf(Node& node) {
    const auto known = std::ranges::find(_rests, &node, [](const auto& rest) { return rest.first.Get(); });
    return known != _rests.end() ? known->second : _rests.emplace_back(&node, node.AnchoredPosition()).second;
}

void SlideTransition::MoveRiser(const Sequence& sequence, const Riser& riser, const Tween& move, float seconds) {
    constexpr float swingTime = 0.01f;
    sequence.Insert(0, move);
    if (riser.shake == 0)
        return;
    // Yoyo swings go out and back by turns, so an even number ends at the rest position. For 0.3
    // seconds, 0.3 / 0.01 / 2 gives 15 pairs, or 30 swings.
    const int evenSwings = 2 * Saturate<int>(std::round(seconds / swingTime / 2));
    sequence.Insert(0, Tweens::AnchorMoveX(riser.node, RestOf(*riser.node).x + riser.shake, swingTime)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(evenSwings, LoopType::Yoyo));
}

}
