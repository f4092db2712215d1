#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class AudioEvent;
}

namespace com::Ostavel::Mirefold {

class Bubble;
class BubbleManager;
class WalkerCharacter;

/// Has a tapped customer stop and say something about the market or its shop.
class BubbleController : public Behaviour {
public:
    static void Describe(Type<BubbleController>& type);

    BubbleManager& Manager() const { return *_manager; }
    /// Asks the manager for a turn.
    void PrepareShow();
    /// A random sentence, in the player's language.
    std::string GetText();

    // For the manager.
    void Show();
    void Deactivate();
    void EndHide();

private:
    void Start() override;
    void InputModule_OnProcess(bool& active);

    BubbleManager* _manager = nullptr;
    Handle<Node> _bubbleParent;
    Handle<WalkerCharacter> _character;
    AudioEvent* _talkAudioEvent = nullptr;

    Handle<Bubble> _bubble;
    std::vector<std::string> _sentencesKeys;
};

}
