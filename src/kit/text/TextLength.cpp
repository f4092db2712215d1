/*
 * Sets the node's width from its text in every LateUpdate and keeps its height.
 */
#include "kit/text/TextLength.h"

namespace com::Ostavel {

void TextLength::Describe(Type<TextLength>& type) {
    type.Field("minWidth", &TextLength::_minWidth).Field("maxWidth", &TextLength::_maxWidth);
}

void TextLength::LateUpdate() {
    // With the default limits, 30 becomes 50 and 200 becomes 180.
    GetNode().SetSize({std::min(std::max(_text->PreferredWidth(), _minWidth), _maxWidth), GetNode().Size().y});
}

}
