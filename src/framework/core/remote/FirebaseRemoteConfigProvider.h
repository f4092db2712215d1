#pragma once

#include "engine/content/Object.h"
#include "framework/core/remote/IRemoteConfigProvider.h"
#include "platform/services/remote_config/IRemoteConfigService.h"

namespace com::Ostavel::HalcyraFramework {

/// Fetches and activates the remote configuration service's values. After a failure the earlier ones stay in force.
class FirebaseRemoteConfigProvider final : public Object, public IRemoteConfigProvider {
public:
    void FetchConfig(Callback callback) override;
    void Clean() override {}

    using IRemoteConfigProvider::GetStringValue;
    std::string GetStringValue(std::string_view paramKey) const override;

private:
    void ActivateFetched(const Callback& callback);

    IRemoteConfigService* _remoteConfig = nullptr;
};

}
