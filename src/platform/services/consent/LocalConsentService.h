/*
 * Answers every consent question from one saved flag, which tells whether an update has ever
 * succeeded. Update sets it, and the status getters only read it.
 */
#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/consent/IConsentService.h"

namespace com::Ostavel {

/// The local service "consent". The house advert knows nothing of the player, so it needs none. Fault: "fails".
class LocalConsentService final : public IConsentService, public LocalService {
public:
    LocalConsentService() : LocalService("consent", {"fails"}), _isKnown(LoadState<bool>()) {}

    EConsentStatus ConsentStatus() const override { return Status<EConsentStatus>(); }
    EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() const override {
        return Status<EPrivacyOptionsRequirementStatus>();
    }
    bool IsConsentFormAvailable() const override { return false; }

    void Update(const ConsentRequestParameters&, Reply<std::string> reply) override {
        if (Has("fails") || IsOffline())
            return Answer(reply, "The consent information could not be updated");
        // The flag is set before the reply, so a caller that asks for the status inside its reply
        // already gets NotRequired.
        Later([this, reply] {
            SaveState(_isKnown = true);
            reply("");
        });
    }

private:
    // Serves both status enums, since each has a NotRequired and an Unknown.
    template <class Enum>
    Enum Status() const {
        return _isKnown ? Enum::NotRequired : Enum::Unknown;
    }

    bool _isKnown;
};

}
