#pragma once

#include "engine/localization/Term.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {

/// Shows rich text in its node's rectangle: either a text it was given, or a term in the player's language.
/// It wraps and then shrinks to stay inside. Nothing is worked out until it is needed, and setting what it already
/// has costs a comparison.
class Text : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    static void Describe(Type<Text>& type);

    // What it says.
    /// With its tags; for a term, the present translation.
    const std::string& GetText() const;
    /// Drops the term.
    void SetText(std::string_view text);
    const Term& GetTerm() const { return _term; }
    /// From now on it follows the language.
    void SetTerm(Term term);
    /// Fills {NAME} in this and any later term. Names may also be "0", "1" and so on.
    void SetParameter(std::string_view name, const FormatArgument& value);
    std::string PlainText() const override;

    // How it looks.
    const TextStyle& Style() const;
    void SetStyle(TextStyle* style);
    /// The size it has unless it must shrink.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    /// In fractions of the spare room, from the bottom left.
    void SetAlignment(Vector2 alignment) { _alignment = alignment; }

    // Measures, which are up to date at once.
    /// On unwrapped lines, at the full font size.
    float PreferredWidth() override { return PreferredSize().x; }
    Vector2 PreferredSize() const;
    float PreferredHeight() override;
    /// Of the lines as they are set in its present rectangle.
    Vector2 RenderedSize() const { return Arranged().Bounds().Size(); }
    /// The font size that it shows at in its present rectangle.
    float FittedFontSize() const { return _fontSize * Arranged().Scale(); }
    /// Whether it sticks out even at its smallest.
    bool Overflows() const { return Arranged().Overflows(); }

    // Characters. Tags count for nothing, a sprite or a line break for one.
    int CharacterCount() const;
    /// 0 outside the text.
    char32_t CharacterAt(int index) const;
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    /// Hides the rest without moving anything.
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    /// The target of the `<link=...>` under a point of the world.
    std::optional<std::string> LinkAt(Vector2 world) const;

    Rect DrawnRect() const override;
    void Draw(Painter& painter, Color color) override;

private:
    void ReadAlignment(const Data& place);
    void SetParameters(const std::map<std::string, std::string>& parameters);
    void Show(std::string_view text) const;
    TextLayout& Shaped() const;
    const TextLayout& Arranged() const;

    Term _term;
    std::vector<FormatParameter> _parameters;
    TextStyle* _style = nullptr;
    float _fontSize = 40;
    float _minFontSize = 18;
    bool _autoSize = true;
    bool _wrap = true;
    Vector2 _alignment{0.5f, 0.5f};
    int _maxVisibleCharacters = AllCharacters;

    mutable std::string _text;
    /// The localization's revision that `_text` was translated at.
    mutable std::optional<int> _translatedAt;
    mutable std::optional<TextLayout> _layout;
};

}
