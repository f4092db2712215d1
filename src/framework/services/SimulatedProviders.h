#pragma once

namespace com::Ostavel::HalcyraFramework {

/// Whether purchases and adverts come from the simulated providers, which need no outside service. Chosen at launch.
class SimulatedProviders {
public:
    static bool AreChosen() { return _areChosen; }
    static void Choose(bool chosen) { _areChosen = chosen; }

private:
    static inline bool _areChosen = false;
};

}
