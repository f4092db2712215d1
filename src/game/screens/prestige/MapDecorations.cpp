/*
 * Runs the map's idle motion and its changing sentences. Each component starts its tween or timer
 * in OnEnable and kills it in OnDisable, so none is left running on a disabled node.
 */
#include "game/screens/prestige/MapDecorations.h"

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

void Wave::Describe(Type<Wave>& type) {
    type.Extends<Behaviour>().Field("waveTransform", &Wave::_waveTransform).Field("waveImage", &Wave::_waveImage);
}

void Wave::OnEnable() {
    _waveTransform->SetAnchoredPosition({});
    _waveImage->SetAlpha(0);
    // The random delay keeps waves that are enabled together from rolling in step.
    _start = Routines::After(this, Random::Range(0.0f, 3.0f), [this] { Roll(); });
}

void Wave::OnDisable() {
    _start.Kill();
    _tween.Kill();
}

void Wave::Roll() {
    // The fade in and out fills the one second of drift, so the jump back to the start happens
    // unseen. The pause is drawn once, when the sequence is built, which gives each wave a fixed
    // period of 2 to 4 s.
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::AnchorMoveX(_waveTransform, -20, 1).SetEase(Ease::Linear))
                 .Join(Tweens::Fade(_waveImage, 1, 0.5f).SetLoops(2, LoopType::Yoyo))
                 .AppendCallback([this] { _waveTransform->SetAnchoredPosition({}); })
                 .AppendInterval(Random::Range(1.0f, 3.0f))
                 .SetLoops(Tween::Endless);
}

void ShoreAnimation::OnEnable() {
    _tween = Tweens::Scale(this, 0.98f, 1.2f).SetEase(Ease::InOutQuad).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void RandomSentence::Describe(Type<RandomSentence>& type) {
    type.Extends<Behaviour>()
        .Field("sentenceText", &RandomSentence::_sentenceText)
        .Field("sentencesCategory", &RandomSentence::_sentencesCategory)
        .Field("sentencePeriod", &RandomSentence::_sentencePeriod);
}

void RandomSentence::OnEnable() {
    // The sentence is shared, so a text enabled later repeats the one on show instead of using up
    // another.
    _currentSentence.empty() ? UpdateSentence() : _sentenceText->SetText(_currentSentence);
    _periodicCall = Routines::Every(this, _sentencePeriod, [this] { UpdateSentence(); });
}

void RandomSentence::UpdateSentence() {
    // With three terms, three updates show each once and the fourth refills the pile. If the
    // category has no terms, the text is left blank.
    if (_sentencesKeys.empty())
        _sentencesKeys = Localization::Terms(_sentencesCategory);
    _currentSentence.clear();
    if (!_sentencesKeys.empty()) {
        const std::string term = Random::Pick(_sentencesKeys);
        std::erase(_sentencesKeys, term);
        _currentSentence = Localization::Translate(term);
    }
    _sentenceText->SetText(_currentSentence);
}

}
