/*
 * Types a story out with a routine and moves through it by taps. Begin starts the first line, and
 * StartLine launches Write; the routine's end or a tap leads to FinishLine, and the next tap to
 * LeaveLine and ShowNextLine, which starts another line or raises OnStoryEnd. _isWriting decides
 * what a tap means, and _currentTextIndex keeps the place. The lines are held as a span, not
 * copied.
 */
#include "game/tutorials/overlay/StoryText.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

void StoryText::StoryTextInfo::Describe(Type<StoryTextInfo>& type) {
    type.Field("character", &StoryTextInfo::_characterSprite).Field("textKey", &StoryTextInfo::_textKey);
}

// An empty translation is not remembered, so it is looked up again on each call.
const std::string& StoryText::StoryTextInfo::Text() const {
    if (_text.empty())
        _text = _textKey.Translate();
    return _text;
}

void StoryText::Describe(Type<StoryText>& type) {
    type.Extends<Behaviour>()
        .Field("startDelay", &StoryText::_startDelay)
        .Field("minTimeLapse", &StoryText::_minTimeLapse)
        .Field("maxTimeLapse", &StoryText::_maxTimeLapse)
        .Field("commaTimeLapse", &StoryText::_commaTimeLapse)
        .Field("dotTimeLapse", &StoryText::_dotTimeLapse)
        .Field("fadeInTime", &StoryText::_fadeInTime)
        .Optional("characterImage", &StoryText::_characterImage)
        .Field("characterHidePosition", &StoryText::_characterHidePosition)
        .Field("characterShowPosition", &StoryText::_characterShowPosition)
        .Field("text", &StoryText::_text)
        .Optional("nextIcon", &StoryText::_nextIcon)
        .Action("Next", &StoryText::Next);
}

void StoryText::Begin(const Story& story) {
    _textsInfo = story;
    Begin();
}

// Tells the story already set from its first line. Clear leaves none, so calling this straight
// after it throws.
void StoryText::Begin() {
    if (!HasLine(0))
        throw std::invalid_argument("a story needs at least one line");
    ShowNextIcon(_canNext);
    if (_characterImage) {
        _characterImage->GetNode().SetAnchoredX(_characterHidePosition);
        _characterImage->SetActive(true);
        Tweens::AnchorMoveX(_characterImage, _characterShowPosition, 0.15f);
    }
    // A fade left from an earlier line would end in ShowNextLine and skip a line of this story.
    _fadeTextTweener.Kill();
    _currentTextIndex = 0;
    StartLine();
}

void StoryText::Next() {
    if (_isWriting) {
        // The routine has to stop first, or it would go on and cut the visible characters back
        // again.
        _writing.Kill();
        FinishLine();
    } else if (_canNext && HasLine(_currentTextIndex) && !_fadeTextTweener.IsActive()) {
        // After the last line the index equals the line count, so HasLine turns further taps away.
        // The fade check keeps a second tap from leaving the same line twice.
        LeaveLine();
    }
}

void StoryText::Clear() {
    if (_characterImage) {
        _characterImage->SetActive(false);
        _characterImage->SetSprite(nullptr);
    }
    OnStoryEnd.Clear();
    _writing.Kill();
    _fadeTextTweener.Kill();
    _isWriting = false;
    _text->SetText("");
    _textsInfo = {};
}

void StoryText::SetCanNext(bool canNext) {
    _canNext = canNext;
    ShowNextIcon(canNext && (HasLine(_currentTextIndex) || OnStoryEnd.HasSubscribers()));
}

void StoryText::StartLine() {
    const StoryTextInfo& line = _textsInfo[_currentTextIndex];
    _isWriting = true;
    _text->SetAlpha(1);
    _text->SetMaxVisibleCharacters(0);
    _text->SetText(line.Text());
    if (_characterImage)
        _characterImage->SetSprite(line.CharacterSprite());
    _writing.Kill();
    // Being switched off stops the typing but leaves _isWriting true, so the next tap completes
    // the line.
    _writing = Routines::Run(this, Write()).KillOn(_text->GetNode().OnDeactivate);
}

Routine StoryText::Write() {
    if (_startDelay > 0)
        co_await Seconds(_startDelay);
    for (int i = 0; i < _text->CharacterCount(); ++i) {
        _text->SetMaxVisibleCharacters(i + 1);
        // The last character has its pause too: a tap during the wait after a closing dot still
        // completes the line instead of leaving it.
        co_await Seconds(PauseAfter(_text->CharacterAt(i)));
    }
    FinishLine();
}

float StoryText::PauseAfter(char32_t character) const {
    if (character == U',')
        return _commaTimeLapse;
    return character == U'.' ? _dotTimeLapse : Random::Range(_minTimeLapse, _maxTimeLapse);
}

void StoryText::FinishLine() {
    _isWriting = false;
    _text->SetMaxVisibleCharacters(Text::AllCharacters);
    // On the last line, with nobody waiting for the end, a tap leads nowhere, so the icon goes.
    if (!HasLine(_currentTextIndex + 1) && !OnStoryEnd.HasSubscribers())
        ShowNextIcon(false);
}

void StoryText::LeaveLine() {
    OnTextNext.Raise(_currentTextIndex);
    if (_currentTextIndex > 0 && _fadeInTime > 0)
        _fadeTextTweener = Tweens::Fade(_text, 0, _fadeInTime).OnComplete(this, &StoryText::ShowNextLine);
    else
        ShowNextLine();
}

void StoryText::ShowNextLine() {
    if (HasLine(++_currentTextIndex))
        return StartLine();
    // The subscribers are taken out before they are called, so one of them may begin a new story
    // and subscribe to its end without losing that subscription.
    std::exchange(OnStoryEnd, {}).Raise();
}

void StoryText::ShowNextIcon(bool show) {
    if (_nextIcon)
        _nextIcon->SetActive(show);
}

void DisableOnStoryEnd::Describe(Type<DisableOnStoryEnd>& type) {
    type.Extends<Behaviour>().Field("storyText", &DisableOnStoryEnd::_storyText);
}

void DisableOnStoryEnd::OnCreate() {
    // The first story to end uses this subscription up, and StoryText::Clear drops it as well.
    _storyText->OnStoryEnd.Subscribe(this, [this] { SetActive(false); });
}

}
