/*
 * Both sign-in requests go through SignIn under their own kind and share one signed-in flag.
 */
#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/sign_in/ISignInService.h"

namespace com::Ostavel {

/// The local service "sign-in". Faults: "refused", or for one kind alone "automatic-refused" and "manual-refused".
class LocalSignInService final : public ISignInService, public LocalService {
public:
    LocalSignInService() : LocalService("sign-in", {"refused", "automatic-refused", "manual-refused"}) {}

    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(Reply<ESignInStatus> reply) override { SignIn("automatic", std::move(reply)); }
    void ManuallyAuthenticate(Reply<ESignInStatus> reply) override { SignIn("manual", std::move(reply)); }

    void SetDebugLogEnabled(bool enabled) override { _debugLogEnabled = enabled; }

private:
    // `kind` is also the front part of a fault's name: "manual" is refused by "manual-refused" as
    // well as by "refused".
    void SignIn(const std::string& kind, Reply<ESignInStatus> reply);

    // Once true it stays true, even when a later attempt fails.
    bool _isAuthenticated = false;
    // Read when the answer goes out, so switching it on after the request still logs that attempt.
    bool _debugLogEnabled = false;
};

}
