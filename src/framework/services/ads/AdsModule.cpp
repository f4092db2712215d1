/*
 * Chooses the advertising provider and carries it through setup, init and stop. Setup calls back
 * at once, while init starts the provider and leaves the callback to a routine that polls for
 * ready adverts.
 */
#include "framework/services/ads/AdsModule.h"

#include "engine/core/Time.h"
#include "framework/services/SimulatedProviders.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {

void AdsSettings::Describe(Type<AdsSettings>& type) {
    type.Field("provider", &AdsSettings::_provider).Optional("simulatedProvider", &AdsSettings::_simulatedProvider);
}

IAdsProvider& AdsSettings::Provider() const {
    // `provider` is required: it is also the fallback when simulation is chosen but no simulated
    // provider is set.
    return SimulatedProviders::AreChosen() && _simulatedProvider ? *_simulatedProvider : *_provider;
}

void AdsModule::Describe(Type<AdsModule>& type) {
    type.Field("settings", &AdsModule::_settings);
}

void AdsModule::RunSetup(Callback callback) {
    Controller().Setup(*this);
    callback();
}

void AdsModule::RunInit(Callback callback) {
    Controller().Initialize();
    Routines::Run(this, WaitForAds(std::move(callback)));
}

void AdsModule::Stop() {
    Module::Stop();
    Controller().Dispose();
}

Routine AdsModule::WaitForAds(Callback callback) {
    constexpr double longestWait = 30;
    const double start = Time::Game();
    // With a start at 12, the wait gives up at 42 and still calls back, so missing adverts cannot
    // block the loading.
    co_await Until([&] { return Time::Game() - start >= longestWait || AreAdsReady(); });
    callback();
}

bool AdsModule::AreAdsReady() const {
    const IAdsProvider& provider = Controller();
    // A kind that is switched off counts as ready. With both off, the first check already passes.
    return (!provider.InterstitialAdsActive() || provider.IsInterstitialAdReady()) &&
           (!provider.RewardedAdsActive() || provider.IsRewardedAdReady());
}

}
