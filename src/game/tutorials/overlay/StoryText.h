#pragma once

#include "engine/core/Routines.h"
#include "engine/localization/Term.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

/// Tobrin's dialogue panel. It types a story line by line; a tap finishes the line, and another leaves it.
class StoryText final : public Behaviour {
public:
    class StoryTextInfo {
    public:
        static void Describe(Type<StoryTextInfo>& type);

        Sprite* CharacterSprite() const { return _characterSprite; }
        /// Translated once, on first use.
        const std::string& GetText() const;

    private:
        Sprite* _characterSprite = nullptr;
        Term _textKey;
        mutable std::string _text;
    };
    using Story = std::vector<StoryTextInfo>;

    static void Describe(Type<StoryText>& type);

    /// The story is part of an asset, and so outlives the panel.
    void Begin(const Story& story);
    void Next();
    void Clear();

    /// Carries the index of the line being left.
    Event<int> OnTextNext;
    /// Loses its subscribers after each raise.
    Event<> OnStoryEnd;

private:
    void OnDisable() override { _typing.Kill(); }
    Routine TypeLine();
    void ShowNextLine();
    float PauseAfter(char32_t character) const;

    float _startDelay = 0;
    float _minTimeLapse = 0;
    float _maxTimeLapse = 0;
    float _commaTimeLapse = 0;
    float _dotTimeLapse = 0;
    float _fadeInTime = 0;
    Handle<Image> _characterImage;
    float _characterHidePosition = -1220;
    float _characterShowPosition = -420;
    Handle<Text> _text;

    /// Null from a story's end until the next begins.
    const Story* _textsInfo = nullptr;
    int _currentTextIndex = 0;
    RoutineHandle _typing;
    Tween _fadeTextTweener;
};

using Story = StoryText::Story;

}
