#pragma once

#include "framework/core/modules/Module.h"
#include "game/state/shop/ShopSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {
class GeneratorsModule;
}

namespace com::Ostavel::Mirefold {

/// Hands over what was bought in the shop. The caller has made sure that it is, or can be, paid for.
class ShopController final : public Tracked {
public:
    explicit ShopController(GeneratorsModule& generators) : _generators(generators) {}

    void PurchaseCurrencyPack(CurrencyPack& pack, float multiplier = 1);
    /// Pays the jump's price, whatever the multiplier, and returns what it earned.
    double PurchaseTimeJump(TimeJump& jump, float multiplier = 1);

    // Both carry the multiplier.
    Event<TimeJump&, float> OnPurchaseTimeJump;
    Event<CurrencyPack&, float> OnPurchaseCurrencyPack;

private:
    GeneratorsModule& _generators;
};

/// A scene's shop. It saves nothing.
class ShopModule final : public Module {
public:
    static void Describe(Type<ShopModule>& type);

    ShopSettings& Settings() const { return *_settings; }
    GeneratorsModule& GetGeneratorsModule() const { return *_generatorsModule; }
    /// Each setup makes it anew. Throws before the first.
    ShopController& Controller() const { return *Handle<ShopController>(_controller.get()); }

private:
    void RunSetup(Callback callback) override;

    ShopSettings* _settings = nullptr;
    GeneratorsModule* _generatorsModule = nullptr;
    std::unique_ptr<ShopController> _controller;
};

}
