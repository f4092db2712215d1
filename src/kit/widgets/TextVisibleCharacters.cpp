/*
 * Hides the last few characters of a text and uncovers them one by one in a loop that runs while
 * the component is enabled.
 */
#include "kit/widgets/TextVisibleCharacters.h"

#include "engine/text/Text.h"

namespace com::Ostavel {

void TextVisibleCharacters::Describe(Type<TextVisibleCharacters>& type) {
    type.Extends<Behaviour>()
        .Field("hiddenLength", &TextVisibleCharacters::_hiddenLength)
        .Field("period", &TextVisibleCharacters::_period);
}

void TextVisibleCharacters::OnEnable() {
    _hideCoroutine = Routines::Run(this, Count());
}

void TextVisibleCharacters::OnDisable() {
    _hideCoroutine.Kill();
    // Leaves the text with its dots hidden, wherever the count was.
    HideLast(_hiddenLength);
}

Routine TextVisibleCharacters::Count() {
    co_await Seconds(0.05);
    // A hidden length of 3 runs 3, 2, 1, 0 and then 3 again.
    for (int hidden = _hiddenLength;; hidden = hidden > 0 ? hidden - 1 : _hiddenLength) {
        HideLast(hidden);
        co_await Seconds(_period);
    }
}

void TextVisibleCharacters::HideLast(int count) {
    // A text shorter than the count shows nothing instead of a negative number of characters.
    if (Text* text = GetNode().Get<Text>())
        text->SetMaxVisibleCharacters(std::max(0, text->CharacterCount() - count));
}

}
