/*
 * Hands out turns to speak, with one speaker and at most one request waiting. ShowBubble starts an
 * idle turn directly or asks the present speaker to close; BubbleHidden then ends that turn and
 * starts the waiting one.
 */
#include "game/scene/bubbles/BubbleManager.h"

#include "engine/scene/Prefab.h"
#include "framework/core/log/Log.h"
#include "game/scene/bubbles/Bubble.h"
#include "game/scene/bubbles/BubbleController.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

namespace {

Bubble& Obtain(Handle<Bubble>& bubble, std::string_view name) {
    if (!bubble)
        bubble = &Prefab::Named(name).Instantiate<Bubble>();
    return *bubble;
}

}

void BubbleManager::ShowBubble(BubbleController* controller) {
    if (!controller) {
        Log::Warn("ShowBubble: bubbleController is null");
        return;
    }
    // If B asks while A speaks, B takes the place and A is told to close. If C asks before A is
    // gone, C replaces B, and A isn't told again.
    const Handle<BubbleController> speaker = std::exchange(_currentBubbleController, controller);
    if (!speaker)
        controller->Show();
    else if (!std::exchange(_pendantBubble, true))
        speaker->Deactivate();
}

void BubbleManager::BubbleHidden(BubbleController& controller) {
    // Must precede the next Show: a speaker who asked again would otherwise lose its new bubble
    // and walk on.
    controller.EndHide();
    if (std::exchange(_pendantBubble, false))
        _currentBubbleController->Show();
    else
        _currentBubbleController = nullptr;
}

Bubble& BubbleManager::LeftBubble() {
    return Obtain(_leftBubble, "LeftBubble");
}

Bubble& BubbleManager::RightBubble() {
    return Obtain(_rightBubble, "RightBubble");
}

void BubbleManager::Dispose() {
    _leftBubble = nullptr;
    _rightBubble = nullptr;
    _currentBubbleController = nullptr;
    _pendantBubble = false;
}

}
