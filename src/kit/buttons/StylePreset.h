/*
 * Holds six colours as an asset that is read-only to the code using it: `Describe` lets content
 * fill the private members, and the getters return copies. A button state refers to a preset by
 * pointer, so several states can share one.
 */
#pragma once

#include "engine/content/Type.h"

namespace com::Ostavel {

/// The colours of a button or panel in one state.
class StylePreset : public Asset {
public:
    static void Describe(Type<StylePreset>& type);

    Color BottomColor() const { return _bottomColor; }
    Color StrokeColor() const { return _strokeColor; }
    Color BaseColor() const { return _baseColor; }
    Color BaseTextColor() const { return _baseTextColor; }
    Color InnerPanelColor() const { return _innerPanelColor; }
    Color InnerPanelTextColor() const { return _innerPanelTextColor; }

private:
    Color _bottomColor;
    Color _strokeColor;
    Color _baseColor;
    Color _baseTextColor;
    Color _innerPanelColor;
    Color _innerPanelTextColor;
};

}
