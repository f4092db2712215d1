/*
 * Runs the rating question as a short talk in stages. The view waits for the module's go-ahead and
 * then for an empty screen stack, and opens the screen. The screen says the question, grows its
 * buttons once the panel has arrived, and swaps them for those of the matching reply after the
 * first answer. One tween sequence carries each of these steps and is restarted for the next, so
 * two never run together.
 */
#include "game/screens/rate_us/RateUsScreen.h"

#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/services/rate_us/RateUsModule.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float growTime = 0.2f;
constexpr float shrinkTime = 0.1f;

/// The button is there from now on, but cannot be seen or hit until the tween plays.
Tween Grow(Node& button) {
    button.SetScale(0);
    button.SetActive(true);
    // OutBack carries the button a little past full size before it settles.
    return Tweens::Scale(&button, 1, growTime).SetEase(Ease::OutBack);
}

}

void RateUsScreen::Stage::Describe(Type<Stage>& type) {
    type.Field("character", &Stage::character).Field("text", &Stage::text).Field("buttons", &Stage::buttons);
}

void RateUsScreen::Describe(Type<RateUsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("characterImage", &RateUsScreen::_characterImage)
        .Field("contentText", &RateUsScreen::_contentText)
        .Field("question", &RateUsScreen::_question)
        .Field("liked", &RateUsScreen::_liked)
        .Field("disliked", &RateUsScreen::_disliked)
        .Action("Like", &RateUsScreen::Like)
        .Action("Dislike", &RateUsScreen::Dislike)
        .Action("RateUs", &RateUsScreen::RateUs);
}

void RateUsScreen::Like() {
    Answer(OnLike, _liked);
}

void RateUsScreen::Dislike() {
    Answer(OnDislike, _disliked);
}

void RateUsScreen::RateUs() {
    // Listeners hear of the choice before the module's controller acts on it and the screen
    // closes.
    OnRateUs.Raise();
    GameAudioController::Instance()->PlayGenericButtonSound();
    Context().GetRateUsModule().Controller().RateUs();
    Hide();
}

void RateUsScreen::OnShowStart() {
    GameAudioController::Instance()->PlayTapEventMusic();
    // The character starts at zero scale, and OnPanelArrive grows him once the panel is in place.
    _characterImage->GetNode().SetScale(0);
    Say(_question);
}

void RateUsScreen::OnPanelArrive() {
    RestartFlow();
    _flowTween.Append(Tweens::Scale(&_characterImage->GetNode(), 1, growTime));
    // Every button starts at 0.2, the moment the character is full size, and they all grow
    // together until 0.4.
    for (const auto& button : _question.buttons)
        _flowTween.Insert(growTime, Grow(*button));
}

void RateUsScreen::OnHideStart() {
    // Killed first, so that no pending callback or growth goes on while the screen hides.
    _flowTween.Kill();
    // The buttons of all three stages go, since an unanswered question, a reply or a half-played
    // change may be showing.
    for (const Stage* stage : {&_question, &_liked, &_disliked}) {
        for (const auto& button : stage->buttons)
            button->SetActive(false);
    }
    GameAudioController::Instance()->PlayGameMusic();
}

void RateUsScreen::Answer(const Event<>& news, const Stage& reply) {
    // The flag is set and tested in one step, so a second tap raises no event and leaves the first
    // reply in place.
    if (std::exchange(_isAnswered, true))
        return;
    news.Raise();
    GameAudioController::Instance()->PlayGenericButtonSound();

    RestartFlow();
    for (const auto& button : _question.buttons)
        _flowTween.Insert(0, Tweens::Scale(button, 0, shrinkTime).SetEase(Ease::InBack));
    // Appended after the shrinking, so the words change at 0.1, when the old buttons are gone. The
    // reply is one of the screen's own stages, so the reference lasts as long as the screen.
    _flowTween.AppendCallback([this, &reply] {
        for (const auto& button : _question.buttons)
            button->SetActive(false);
        Say(reply);
    });
    // Appended rather than inserted: the reply's buttons come one by one, the first from 0.1 to
    // 0.3 and the second from 0.3 to 0.5.
    for (const auto& button : reply.buttons)
        _flowTween.Append(Grow(*button));
}

void RateUsScreen::Say(const Stage& stage) {
    _characterImage->SetSprite(stage.character);
    _contentText->SetTerm(stage.text);
}

void RateUsScreen::RestartFlow() {
    _flowTween.Kill();
    _flowTween = Tweens::Sequence(this);
}

void RateUsView::Describe(Type<RateUsView>& type) {
    type.Extends<ScreenView>().Field("rateUsModule", &RateUsView::_rateUsModule);
}

void RateUsView::InitShow() {
    // The question waits for the tutorial and for other screens to close, with a delay of 1.
    ViewManager::WhenStackIsEmpty(this, {.delay = 1, .afterTutorial = true}, [this] { Show(); });
}

void RateUsView::Start() {
    // The controller is reached only once the module is initialized. The subscription fires once,
    // so one start of the view leads to one opening at most.
    WhenInitialized(this, _rateUsModule,
                    [this] { _rateUsModule->Controller().OnCanShow.SubscribeOnce(this, &RateUsView::InitShow); });
}

void RateUsView::ShowStart() {
    ViewOf::ShowStart();
    _rateUsModule->Controller().AddDisplay();
}

}
