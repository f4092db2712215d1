/*
 * Turns the prestige count into a place in the ordered list of locations, and tells listeners when
 * a prestige enters the next one. Init works the place out before it subscribes, and a place found
 * is then kept. After a prestige the manager therefore still answers for the location the player
 * was in when it was made.
 */
#include "framework/production/locations/PrestigeLocationsManager.h"

#include "framework/production/locations/PrestigeLocationsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

void PrestigeLocationsManager::Init() {
    Current();
    _context.Prestige().Controller().OnPrestige.Subscribe(this, &PrestigeLocationsManager::Prestige_OnPrestige);
}

void PrestigeLocationsManager::Dispose() {
    if (_context.Prestige().HasController())
        _context.Prestige().Controller().OnPrestige.UnsubscribeAll(this);
    OnBeforeLocationChange.Clear();
}

Location* PrestigeLocationsManager::CurrentLocation() const {
    return CurrentLocationIndex() < 0 ? nullptr : &GetLocation(CurrentLocationIndex());
}

bool PrestigeLocationsManager::IsLastPrestigeOfLocation(int prestige) const {
    return CurrentLocation() && CurrentLocation()->PrestigesToComplete() == prestige;
}

bool PrestigeLocationsManager::NextPrestigeChangeLocation() const {
    return NextPrestigeIsLastOfLocation() && IsNotLastLocation(CurrentLocationIndex());
}

Location& PrestigeLocationsManager::GetLocation(int index) const {
    return *_context.Settings().Locations().at(index);
}

bool PrestigeLocationsManager::IsNotLastLocation(int index) const {
    // The size is signed here, so an empty list gives -1 and index -1 is not below it.
    return index < std::ssize(_context.Settings().Locations()) - 1;
}

// Hands the count out location by location. With locations asking for 3 and 2, a count of 3 fills
// the first and goes on to index 1 with 0 prestiges, while a count of 10 ends at index 1 with 2. A
// count of -1 leaves the index at -1, which is not kept but worked out again at the next call.
const PrestigeLocationsManager::Place& PrestigeLocationsManager::Current() const {
    if (_current.index >= 0)
        return _current;
    int left = _context.Prestige().Controller().PrestigesCount();
    for (const Location* location : _context.Settings().Locations()) {
        if (left < 0)
            break;
        _current = {_current.index + 1, std::min(left, location->PrestigesToComplete())};
        left -= location->PrestigesToComplete();
    }
    return _current;
}

void PrestigeLocationsManager::Prestige_OnPrestige() {
    // Reads the stored place, not Current(): the controller has already raised its count, so from
    // index -1 that call would move to 0 and the event would name location 1.
    const bool changes = _current.index < 0 ? !_context.Settings().Locations().empty() : NextPrestigeChangeLocation();
    if (changes)
        OnBeforeLocationChange.Raise(_current.index + 1, GetLocation(_current.index + 1));
}

}
