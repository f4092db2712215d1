#pragma once

#include "framework/core/modules/Module.h"
#include "framework/services/ads/IAdsProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {

class AdsSettings final : public Asset {
public:
    static void Describe(Type<AdsSettings>& type);

    /// The simulated one when there is one and the launch options ask for it.
    IAdsProvider& Provider() const;

private:
    IAdsProvider* _provider = nullptr;
    IAdsProvider* _simulatedProvider = nullptr;
};

/// Owns the advertising back end for the life of the process. Its init holds the loading screen until an advert of
/// each kind is ready, for 30 seconds at most.
class AdsModule final : public Module {
public:
    static void Describe(Type<AdsModule>& type);

    IAdsProvider& Controller() const { return _settings->Provider(); }

private:
    EModuleUnloadMode UnloadModeWhenModuleExists() const override { return EModuleUnloadMode::None; }
    EModuleUnloadMode UnloadModeWhenModuleNotExists() const override { return EModuleUnloadMode::None; }
    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;
    void Stop() override;

    Routine WaitForAds(Callback callback);
    bool AreAdsReady() const;

    AdsSettings* _settings = nullptr;
};

}
