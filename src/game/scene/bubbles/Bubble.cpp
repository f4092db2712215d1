/*
 * Takes one speech bubble through its showing: it grows, waits while the sentence is read,
 * shrinks, and reports back. Show places the bubble at zero scale and starts Appear, whose tween
 * ends by calling Hide; Hide in turn ends in EndHide, which tells the manager. The visible flag
 * keeps either half from running twice.
 */
#include "game/scene/bubbles/Bubble.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "game/scene/bubbles/BubbleController.h"
#include "game/scene/bubbles/BubbleManager.h"

namespace com::Ostavel::Mirefold {

namespace {

constexpr float scaleTime = 0.1f;

}

void Bubble::Describe(Type<Bubble>& type) {
    type.Extends<Behaviour>()
        .Field("dialogueText", &Bubble::_dialogueText)
        .Field("lookingAtLeftPosition", &Bubble::_lookingAtLeftPosition)
        .Field("lookingAtRightPosition", &Bubble::_lookingAtRightPosition);
}

void Bubble::Show(BubbleController& controller, std::string_view dialogueMessage, NodeRef parent,
                  bool isLookingAtLeft) {
    _bubbleController = &controller;
    GetNode().SetScale(0);
    GetNode().SetParent(parent.Get());
    GetNode().SetAnchoredPosition(isLookingAtLeft ? _lookingAtLeftPosition : _lookingAtRightPosition);
    SetActive(true);
    SetText(dialogueMessage);
    Routines::Run(this, Appear());
}

void Bubble::SetText(std::string_view text) {
    _dialogueText->SetText(text);
}

void Bubble::Hide() {
    // Until Appear has raised the flag this does nothing, and the bubble closes when its reading
    // time is up.
    if (!std::exchange(_isVisible, false))
        return;
    // Stops a sequence that is still growing or waiting, so that it doesn't work against the
    // shrinking.
    _showTween.Kill();
    _showTween = Tweens::Scale(this, 0, scaleTime).OnComplete(this, &Bubble::EndHide);
}

Routine Bubble::Appear() {
    // The text was only just set, so its rendered size is read after the late update.
    co_await NextLateUpdate();
    GetNode().SetSize(MessagePadding() + _dialogueText->RenderedSize());
    if (std::exchange(_isVisible, true))
        co_return;

    const float readingTime = static_cast<float>(_dialogueText->CharacterCount()) * BUBBLE_DURATION_PER_CHAR;
    _showTween.Kill();
    // 20 characters give 1 second, raised to 2.5; 60 give 3; 120 give 6, cut to 5.
    _showTween = Tweens::Sequence(this)
                     .Append(Tweens::Scale(this, 1, scaleTime))
                     .AppendInterval(std::clamp(readingTime, MIN_BUBBLE_DURATION, MAX_BUBBLE_DURATION))
                     .OnComplete(this, &Bubble::Hide);
}

void Bubble::EndHide() {
    SetActive(false);
    GetNode().SetParent(&GetNode().Root());
    SetText("");
    // Comes last because the manager may at once show this same bubble for the next speaker, and
    // the clean-up above would undo that.
    _bubbleController->Manager().BubbleHidden(*_bubbleController);
}

}
