/*
 * Answers a referrer request as the fault switches stand when it is made, even if the reply goes
 * out later.
 */
#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/referrer/IInstallReferrerService.h"

namespace com::Ostavel {

/// The local service "referrer". Faults: "late" (10 seconds), "empty", "never".
class LocalInstallReferrerService final : public IInstallReferrerService, public LocalService {
public:
    LocalInstallReferrerService() : LocalService("referrer", {"late", "empty", "never"}) {}

    void GetDetails(Reply<InstallReferrerDetails> reply) override {
        // The request is dropped here, not queued, so coming back online does not bring its reply.
        if (Has("never") || IsOffline())
            return;
        const InstallReferrerDetails details{Has("empty") ? "" : "utm_source=desktop&utm_medium=organic"};
        Later([=] { reply(details); }, Has("late") ? 10 : 0);
    }
};

}
