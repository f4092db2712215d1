#pragma once

#include "engine/content/Object.h"

namespace com::Ostavel::Mirefold {

class Bubble;
class BubbleController;

/// Lets one customer speak at a time, and keeps the two bubbles that all share.
class BubbleManager : public Asset {
public:
    /// Closes the bubble that is up first. Of those who ask meanwhile, the last speaks.
    void ShowBubble(BubbleController* controller);
    void BubbleHidden(BubbleController& controller);

    // For those left and right of the tower's middle; each is made on first use.
    Bubble& LeftBubble();
    Bubble& RightBubble();

    /// Forgets the scene, which this asset outlives.
    void Dispose();

private:
    Handle<Bubble> _leftBubble;
    Handle<Bubble> _rightBubble;
    /// Who speaks or, while a request is pending, speaks next.
    Handle<BubbleController> _currentBubbleController;
    bool _pendantBubble = false;
};

}
