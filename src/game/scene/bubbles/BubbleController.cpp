/*
 * Connects a tap on a customer to a speech bubble. A tap only asks the manager for a turn; the
 * manager calls Show when the turn comes, Deactivate when another request is waiting, and EndHide
 * once the bubble is gone. The customer stands still from Show until EndHide.
 */
#include "game/scene/bubbles/BubbleController.h"

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "framework/production/generators/GeneratorModel.h"
#include "game/scene/bubbles/Bubble.h"
#include "game/scene/bubbles/BubbleManager.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/WalkerCharacter.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"
#include "kit/audio/AudioEvent.h"
#include "kit/input/BetterInputModule.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {

namespace {

/// An event's shop says what the shop of the same name does.
std::string SentenceCategory(std::string key) {
    // The search resumes where the mark was cut out, so marks that follow each other all go:
    // "SpecialEventBakery" becomes "Character/Bakery".
    constexpr std::string_view eventMark = "SpecialEvent";
    for (size_t at = key.find(eventMark); at != std::string::npos; at = key.find(eventMark, at))
        key.erase(at, eventMark.size());
    return "Character/" + key;
}

}

void BubbleController::Describe(Type<BubbleController>& type) {
    type.Extends<Behaviour>()
        .Field("manager", &BubbleController::_manager)
        .Field("bubbleParent", &BubbleController::_bubbleParent)
        .Field("character", &BubbleController::_character)
        .Field("talkAudioEvent", &BubbleController::_talkAudioEvent)
        .Action("Activate", &BubbleController::Show)
        .Action("Deactivate", &BubbleController::Deactivate);
}

void BubbleController::PrepareShow() {
    _manager->ShowBubble(this);
}

std::string BubbleController::GetText() {
    // The list is built on the first request and then kept. It holds keys rather than sentences,
    // so the translation is looked up anew each time.
    if (_sentencesKeys.empty()) {
        const std::string& shop = _character->Context().GetGeneratorPanel().GetGenerator().Model().Key();
        _sentencesKeys = Localization::Terms("Character/Common");
        std::ranges::copy(Localization::Terms(SentenceCategory(shop)), std::back_inserter(_sentencesKeys));
    }
    return Localization::Translate(Random::Pick(_sentencesKeys));
}

void BubbleController::Show() {
    _character->Stop();
    // The side depends on where the customer stands at this moment; an x of exactly 0 takes the
    // left bubble.
    _bubble = GetNode().Position().x > 0 ? &_manager->RightBubble() : &_manager->LeftBubble();
    _bubble->Show(*this, GetText(), _bubbleParent, _character->LookingAtLeft());
    _talkAudioEvent->Play();
}

void BubbleController::Deactivate() {
    // There is no bubble before Show or after EndHide, and then there is nothing to close.
    if (_bubble)
        _bubble->Hide();
}

void BubbleController::EndHide() {
    // The bubble is shared. If it were still remembered here, a later Deactivate could close it
    // while another customer speaks.
    _bubble = nullptr;
    _character->Resume();
}

void BubbleController::Start() {
    // Taps processed before the next frame don't reach this customer.
    Routines::OnNextFrame(
        this, [this] { BetterInputModule::OnProcess.Subscribe(this, &BubbleController::InputModule_OnProcess); });
}

void BubbleController::InputModule_OnProcess(bool& active) {
    // The flag is only read here: an event that arrives switched off is ignored.
    if (!active || !PointerInputController::HasInstance())
        return;
    PointerInputController& pointer = *PointerInputController::Instance();
    // A touch that is also on the interface doesn't make the customer speak.
    if (pointer.IsTouchedDown(this) && !pointer.IsTouchingUI())
        PrepareShow();
}

}
