/*
 * Shows a string or a translated term, and works on demand through three cached stages: GetText
 * brings the string up to date, Shaped builds a TextLayout from it, and Arranged fits that layout
 * into the node's rectangle. Setters drop what they make stale and compute nothing. Const methods
 * therefore write to the mutable caches, and a reference to the layout lasts until the text, style
 * or font size changes.
 */
#include "engine/text/Text.h"

#include "engine/content/Resources.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/text/TextPainter.h"

namespace com::Ostavel {

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>()
        .Field("text", &Text::_text)
        .Field("term", &Text::_term)
        .Property("parameters", &Text::SetParameters)
        .Optional("style", &Text::_style)
        .Field("fontSize", &Text::_fontSize)
        .Field("minFontSize", &Text::_minFontSize)
        .Field("autoSize", &Text::_autoSize)
        .Field("wrap", &Text::_wrap)
        .Property("align", &Text::ReadAlignment)
        .Action("SetTerm", &Text::SetTerm);
}

const std::string& Text::GetText() const {
    // An empty `_translatedAt` differs from every revision, so a reset forces a new translation.
    // If the result reads the same, Show keeps the layout.
    if (!_term.IsEmpty() && _translatedAt != Localization::Revision()) {
        _translatedAt = Localization::Revision();
        Show(FillPattern(_term.Translate(), {}, _parameters));
    }
    return _text;
}

void Text::SetText(std::string_view text) {
    Show(text);
    _term = {};
}

void Text::SetTerm(Term term) {
    if (term.IsEmpty()) {
        SetText("");
    } else if (term != _term) {
        _term = std::move(term);
        _translatedAt.reset();
    }
}

void Text::SetParameter(std::string_view name, const FormatArgument& value) {
    std::string text = value.ToString();
    const auto parameter = std::ranges::find(_parameters, name, &FormatParameter::name);
    if (parameter == _parameters.end())
        _parameters.push_back({std::string(name), std::move(text)});
    else if (parameter->value != text)
        parameter->value = std::move(text);
    else
        return;
    // Reached when a parameter is new or changed; repeating a value returns above and causes no
    // translation.
    _translatedAt.reset();
}

std::string Text::PlainText() const {
    return Shaped().Source().PlainText();
}

const TextStyle& Text::Style() const {
    static const TextStyle plain;
    return _style ? *_style : plain;
}

void Text::SetStyle(TextStyle* style) {
    // The style is compared by address and is not owned here, so it must outlive its use by this
    // text.
    if (std::exchange(_style, style) != style)
        _layout.reset();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        _layout.reset();
}

Vector2 Text::PreferredSize() const {
    return Shaped().NaturalSize();
}

float Text::PreferredHeight() {
    return _wrap ? Shaped().HeightAt(GetNode().Size().x) : PreferredSize().y;
}

int Text::CharacterCount() const {
    return static_cast<int>(Shaped().Source().characters.size());
}

char32_t Text::CharacterAt(int index) const {
    return index >= 0 && index < CharacterCount() ? Shaped().Source().characters[index].code : 0;
}

std::optional<std::string> Text::LinkAt(Vector2 world) const {
    // A node squashed to no area has no inverse to bring the point back with.
    if (GetNode().World().Determinant() == 0)
        return std::nullopt;
    return Arranged().LinkAt(GetNode().ToLocal(world));
}

Rect Text::DrawnRect() const {
    const Rect bounds = Arranged().Bounds();
    // The bounds come from advances and line heights, not from ink, so half the font size is added
    // on every side: 20 units at size 40.
    const Vector2 margin = Vector2{_fontSize, _fontSize} / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void Text::Draw(Painter& painter, Color color) {
    TextPainter(painter, Arranged(), Style(), _maxVisibleCharacters).Draw(color, Tint());
}

void Text::ReadAlignment(const Data& place) {
    _alignment = ReadPlace(place);
}

void Text::SetParameters(const std::map<std::string, std::string>& parameters) {
    for (const auto& [name, value] : parameters)
        SetParameter(name, value);
}

void Text::Show(std::string_view text) const {
    if (text == _text)
        return;
    _text = text;
    _layout.reset();
}

TextLayout& Text::Shaped() const {
    // Comes first, because a new translation may drop the layout that is checked next.
    const std::string& text = GetText();
    if (!_layout) {
        const TextStyle& style = Style();
        _layout.emplace(text, TextLayout::Typography{style.weight, _fontSize, style.letterSpacing, style.lineHeight});
    }
    return *_layout;
}

const TextLayout& Text::Arranged() const {
    TextLayout& layout = Shaped();
    const bool shrinks = _autoSize && _minFontSize < _fontSize;
    // With sizes 40 and 18 the layout may shrink to 0.45. Rectangle, alignment and wrapping are
    // passed on every call, so changing them need not drop the layout; an unchanged fit returns
    // early.
    layout.Arrange({GetNode().LocalRect(), _alignment, _wrap, shrinks ? _minFontSize / _fontSize : 1});
    return layout;
}

}
