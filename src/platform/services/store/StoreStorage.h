#pragma once

#include "engine/core/Event.h"

#include <utility>

namespace com::Ostavel {

/// Whether the store could write down its books when it last tried: a store that keeps them on this device may find
/// its disk full, or failing otherwise.
enum class EStoreStorage { Written, Full, Failed };

/// What the store that keeps its books on this device tells of its disk, so that the game tells a failure as it tells
/// its own failing saves. A store that keeps them elsewhere never reports, and reads as written. Main thread.
class StoreStorage {
public:
    static EStoreStorage State() { return _state; }
    /// Raises OnChange when the state is another than before.
    static void Report(EStoreStorage state) {
        if (std::exchange(_state, state) != state)
            OnChange.Raise(state);
    }

    static inline Event<EStoreStorage> OnChange;

private:
    static inline EStoreStorage _state = EStoreStorage::Written;
};

}
