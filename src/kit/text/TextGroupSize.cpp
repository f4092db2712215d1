/*
 * Lets texts of one group agree on a font size through a shared table keyed by group name. Measure
 * feeds the table and Update applies its result.
 */
#include "kit/text/TextGroupSize.h"

namespace com::Ostavel {
namespace {

struct Group {
    std::optional<float> fontSize;
    std::string language;
};

std::map<std::string, Group> groups;

}

void TextGroupSize::Describe(Type<TextGroupSize>& type) {
    type.Field("groupName", &TextGroupSize::_groupName);
}

void TextGroupSize::OnCreate() {
    _text = GetNode().Get<Text>();
    _initialSize = _text->FontSize();
    Routines::Run(this, Measure());
}

void TextGroupSize::Update() {
    const Group& group = groups[_groupName];
    if (group.language != Localization::CurrentLanguage()) {
        for (auto& [name, other] : groups)
            other.fontSize.reset();
        Routines::Run(this, Measure());
    } else if (group.fontSize) {
        _text->SetFontSize(*group.fontSize);
        _text->SetAutoSize(false);
    }
}

Routine TextGroupSize::Measure() {
    // This reference outlives the waits below because std::map does not move its entries.
    Group& group = groups[_groupName];
    // Set before the waits, so that other members no longer see a change of language.
    group.language = Localization::CurrentLanguage();
    _text->SetFontSize(_initialSize);
    _text->SetAutoSize(true);
    // The text's screen fills it in and lays it out meanwhile.
    co_await NextFrame();
    co_await NextFrame();
    const float size = _text->FittedFontSize();
    // Members that fit at 32 and 28 leave 28, in whichever order they finish.
    group.fontSize = std::min(size, group.fontSize.value_or(size));
}

}
