/*
 * Registers the terms screen together with its view in one call, so content can refer to both.
 */
#include "game/screens/terms/RegisterTerms.h"

#include "engine/content/Type.h"
#include "game/screens/terms/AcceptTermsOfUseScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterTerms() {
    Types::Register<AcceptTermsOfUseScreen, AcceptTermsOfUseView>();
}

}
