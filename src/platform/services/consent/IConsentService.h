#pragma once

#include "platform/services/Services.h"

#include <string>

namespace com::Ostavel {

enum class EConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class EPrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

/// Whether the player must be asked before adverts are personalised. All is unknown until the first update.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    virtual EConsentStatus ConsentStatus() const = 0;
    virtual EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    /// Answers with the error, which is empty when there is none.
    virtual void Update(const ConsentRequestParameters& parameters, Reply<std::string> reply) = 0;
};

}
