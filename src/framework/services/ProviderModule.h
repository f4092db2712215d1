#pragma once

#include "framework/core/modules/Module.h"

namespace com::Ostavel::HalcyraFramework {

/// A module that only passes its setup, init and stop on to the provider its settings name, if they name one.
template <class TModule, class TSettings, class TProvider>
class ProviderModule : public Module {
public:
    static void Describe(Type<ProviderModule>& type) { type.Field("settings", &ProviderModule::_settings); }

    TSettings& Settings() const { return *_settings; }
    /// Throws when there is no provider.
    TProvider& Controller() const { return *Handle<TProvider>(Provider()); }

private:
    TProvider* Provider() const { return _settings->androidProvider.get(); }

    void RunSetup(Callback callback) override {
        if (Provider())
            Provider()->Setup(static_cast<TModule&>(*this));
        callback();
    }
    void RunInit(Callback callback) override {
        if (Provider())
            Provider()->Init();
        callback();
    }
    void Stop() override {
        Module::Stop();
        if (Provider() && IsSetup())
            Provider()->Dispose();
    }

    TSettings* _settings = nullptr;
};

}
