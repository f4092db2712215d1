#pragma once

#include "engine/localization/Term.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <span>

namespace com::Ostavel {
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

/// The panel in which Tobrin talks. It types each line out; a tap completes the line, and another leaves it.
class StoryText : public Behaviour {
public:
    /// One line, and the face that goes with it.
    class StoryTextInfo {
    public:
        static void Describe(Type<StoryTextInfo>& type);

        Sprite* CharacterSprite() const { return _characterSprite; }
        /// Keeps its first translation for the rest of the run.
        const std::string& Text() const;

    private:
        Sprite* _characterSprite = nullptr;
        Term _textKey;
        mutable std::string _text;
    };
    using Story = std::vector<StoryTextInfo>;

    static void Describe(Type<StoryText>& type);

    /// The story must last until it has been told, as those in a tutorial's settings do.
    void Begin(const Story& story);
    void Begin();
    /// The player's tap. It does nothing from the end of one story to the beginning of the next.
    void Next();
    /// Also drops the subscribers of OnStoryEnd.
    void Clear();

    /// While false, a finished line stays.
    bool CanNext() const { return _canNext; }
    void SetCanNext(bool canNext);

    /// With the index of the line that is being left.
    Event<int> OnTextNext;
    /// Loses its subscribers after each raise.
    Event<> OnStoryEnd;

private:
    void OnDisable() override { _writing.Kill(); }

    bool HasLine(int index) const { return index < std::ssize(_textsInfo); }
    void StartLine();
    Routine Write();
    float PauseAfter(char32_t character) const;
    void FinishLine();
    void LeaveLine();
    void ShowNextLine();
    void ShowNextIcon(bool show);

    float _startDelay = 0;
    float _minTimeLapse = 0;
    float _maxTimeLapse = 0;
    float _commaTimeLapse = 0;
    float _dotTimeLapse = 0;
    /// How long each line but the first takes to leave.
    float _fadeInTime = 0;
    Handle<Image> _characterImage;
    float _characterHidePosition = -1220;
    float _characterShowPosition = -420;
    Handle<Text> _text;
    Handle<Node> _nextIcon;

    std::span<const StoryTextInfo> _textsInfo;
    int _currentTextIndex = 0;
    bool _canNext = true;
    bool _isWriting = false;
    RoutineHandle _writing;
    Tween _fadeTextTweener;
};

using Story = StoryText::Story;

/// Switches its node off when the panel's next story ends.
class DisableOnStoryEnd : public Behaviour {
public:
    static void Describe(Type<DisableOnStoryEnd>& type);

private:
    void OnCreate() override;

    Handle<StoryText> _storyText;
};

}
