/*
 * Registers each field of the style under its own name with a member pointer, so the type
 * description can reach it.
 */
#include "engine/text/TextStyle.h"

namespace com::Ostavel {

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("weight", &TextStyle::weight)
        .Field("letterSpacing", &TextStyle::letterSpacing)
        .Field("lineHeight", &TextStyle::lineHeight)
        .Field("color", &TextStyle::color)
        .Field("outline", &TextStyle::outline)
        .Field("lip", &TextStyle::lip)
        .Field("outlineColor", &TextStyle::outlineColor);
}

}
