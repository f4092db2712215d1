#include "game/tutorials/overlay/StoryText.h"

#include "engine/content/Resources.h"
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

const std::string& StoryText::StoryTextInfo::GetText() const {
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
        .Field("characterImage", &StoryText::_characterImage)
        .Field("characterHidePosition", &StoryText::_characterHidePosition)
        .Field("characterShowPosition", &StoryText::_characterShowPosition)
        .Field("text", &StoryText::_text)
        .Action("Next", &StoryText::Next);
}

void StoryText::Begin(const Story& story) {
    _textsInfo = &story;
    _currentTextIndex = 0;
    _characterImage->GetNode().SetAnchoredX(_characterHidePosition);
    _characterImage->SetActive(true);
    Tweens::AnchorMoveX(_characterImage, _characterShowPosition, 0.15f);
    _fadeTextTweener.Kill();
    _typing.Kill();
    _typing = Routines::Run(this, TypeLine());
}

void StoryText::Next() {
    if (!_textsInfo || _fadeTextTweener.IsActive())
        return;
    if (_typing.IsRunning()) {
        _typing.Kill();
        _text->SetMaxVisibleCharacters(Text::AllCharacters);
        return;
    }
    OnTextNext.Raise(_currentTextIndex);
    if (_currentTextIndex > 0 && _fadeInTime > 0)
        _fadeTextTweener = Tweens::Fade(_text, 0, _fadeInTime).OnComplete(this, &StoryText::ShowNextLine);
    else
        ShowNextLine();
}

void StoryText::Clear() {
    _characterImage->SetActive(false);
    _text->SetText("");
    _textsInfo = nullptr;
    OnStoryEnd.Clear();
}

Routine StoryText::TypeLine() {
    const StoryTextInfo& line = _textsInfo->at(_currentTextIndex);
    _characterImage->SetSprite(line.CharacterSprite());
    _text->SetAlpha(1);
    _text->SetMaxVisibleCharacters(0);
    _text->SetText(line.GetText());
    if (_startDelay > 0)
        co_await Seconds(_startDelay);
    for (int i = 0; i < _text->CharacterCount(); ++i) {
        _text->SetMaxVisibleCharacters(i + 1);
        co_await Seconds(PauseAfter(_text->CharacterAt(i)));
    }
}

void StoryText::ShowNextLine() {
    if (_textsInfo && ++_currentTextIndex < std::ssize(*_textsInfo)) {
        _typing = Routines::Run(this, TypeLine());
        return;
    }
    _textsInfo = nullptr;
    std::exchange(OnStoryEnd, {}).Raise();
}

float StoryText::PauseAfter(char32_t character) const {
    if (character == ',')
        return _commaTimeLapse;
    return character == '.' ? _dotTimeLapse : Random::Range(_minTimeLapse, _maxTimeLapse);
}

}
