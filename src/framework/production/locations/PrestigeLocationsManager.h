#pragma once

#include "framework/production/locations/Location.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

class PrestigeLocationsModule;

/// Tells where the prestiges made have taken the player. Once worked out, that holds until the scene is left, also
/// through a prestige. The last location never ends.
class PrestigeLocationsManager : public Tracked {
public:
    explicit PrestigeLocationsManager(PrestigeLocationsModule& context) : _context(context) {}
    void Init();
    void Dispose();

    // Where the player is: nowhere, at index -1, before a first prestige that has no progress.
    int CurrentLocationIndex() const { return Current().index; }
    Location* CurrentLocation() const;
    /// Made inside it, and never more than it asks for.
    int CurrentLocationPrestiges() const { return Current().prestiges; }

    // What comes next.
    bool IsLastPrestigeOfLocation(int prestige) const;
    bool NextPrestigeIsLastOfLocation() const { return IsLastPrestigeOfLocation(CurrentLocationPrestiges() + 1); }
    bool NextPrestigeChangeLocation() const;

    Location& GetLocation(int index) const;
    bool IsNotLastLocation(int index) const;

    /// At the prestige that begins a location, with its index.
    Event<int, Location&> OnBeforeLocationChange;

private:
    struct Place {
        int index = -1;
        int prestiges = 0;
    };

    const Place& Current() const;
    void Prestige_OnPrestige();

    PrestigeLocationsModule& _context;
    mutable Place _current;
};

}
