#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/services/deals/DealsController.h"
#include "framework/services/deals/DealsSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

struct DealSaveData {
    auto Fields() { return std::tie(currentDealKey, currendDealEndTimestamp); }
    void Fill(const DealsModule& module);

    std::optional<std::string> currentDealKey;
    /// Of the last deal when none is current; 0 for a deal without end.
    double currendDealEndTimestamp = 0;
};

using DealsPersistenceManager = PersistenceManager<DealsModule, DealSaveData>;

/// Keeps the deal on offer. Stored rewards look for it under the key "DealsModule".
class DealsModule final : public PersistentModule<DealsSettings, DealsPersistenceManager> {
public:
    /// Exists from the setup on, and offers nothing before the init.
    DealsController& Controller() const { return *Handle<DealsController>(_controller.get()); }

private:
    void Restore() override { _controller = std::make_unique<DealsController>(*this); }
    void RunInit(Callback callback) override;
    void Stop() override;

    std::unique_ptr<DealsController> _controller;
};

}
