/*
 * Both kinds of sign-in settle their outcome at the call and apply it later, just before the
 * reply.
 */
#include "platform/services/sign_in/LocalSignInService.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/EnumNames.h"

#include <fmt/format.h>

namespace com::Ostavel {

void LocalSignInService::SignIn(const std::string& kind, Reply<ESignInStatus> reply) {
    using enum ESignInStatus;
    const bool refused = Has("refused") || Has(kind + "-refused");
    // Being offline outranks a refusal: with both, the answer is InternalError, not Canceled.
    const ESignInStatus status = IsOffline() ? InternalError : refused ? Canceled : Success;
    Later([=, this] {
        _isAuthenticated |= status == Success;
        if (_debugLogEnabled)
            Diagnostics::Write(fmt::format("[TRACE][LocalSignInService] {} sign-in: {}", kind, NameOf(status)));
        reply(status);
    });
}

}
