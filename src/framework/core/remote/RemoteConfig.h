#pragma once

#include "framework/core/modules/Downloader.h"
#include "framework/core/remote/FirebaseRemoteConfigProvider.h"

namespace com::Ostavel::HalcyraFramework {

/// The asset that settings and rules read remote values from, through the getters of IRemoteConfigProvider.
/// A scene's manager fetches them before it sets any module up.
class RemoteConfig final : public Downloader, public IRemoteConfigProvider {
public:
    static void Describe(Type<RemoteConfig>& type) { type.Field("provider", &RemoteConfig::_provider); }

    void Download(Callback callback) override { FetchConfig(std::move(callback)); }
    void FetchConfig(Callback callback) override { _provider->FetchConfig(std::move(callback)); }
    void Clean() override { _provider->Clean(); }

    using IRemoteConfigProvider::GetStringValue;
    std::string GetStringValue(std::string_view paramKey) const override { return _provider->GetStringValue(paramKey); }

private:
    std::shared_ptr<IRemoteConfigProvider> _provider = std::make_shared<FirebaseRemoteConfigProvider>();
};

}
