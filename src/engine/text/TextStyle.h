#pragma once

#include "engine/content/Type.h"
#include "engine/text/Font.h"

namespace com::Ostavel {

/// How letters look, whatever their size: weight, spacing, outline and the lip that drops below it. Lengths are in ems.
class TextStyle : public Asset {
public:
    static void Describe(Type<TextStyle>& type);

    FontWeight weight = FontWeight::ExtraBold;
    float letterSpacing = 0;
    float lineHeight = 1.2f;
    /// Multiplies the text's own colour.
    Color color;
    /// At most about 0.16.
    float outline = 0;
    float lip = 0;
    Color outlineColor = Color::Black();
};

}
