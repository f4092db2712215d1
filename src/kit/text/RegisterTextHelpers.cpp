/*
 * Registers the text components with the type registry; the static TimeFormatHelper is not among
 * them.
 */
#include "kit/text/RegisterTextHelpers.h"

#include "kit/text/TextGroupSize.h"
#include "kit/text/TextLength.h"
#include "kit/text/TextLink.h"

namespace com::Ostavel {

void RegisterTextHelpers() {
    Types::Register<TextGroupSize, TextLength, TextLink>();
}

}
