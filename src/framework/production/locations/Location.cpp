/*
 * Derives a location's display name and the names of its scenery templates from its key.
 */
#include "framework/production/locations/Location.h"

#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

void Location::Describe(Type<Location>& type) {
    type.Field("prestigesToComplete", &Location::_prestigesToComplete).Field("name", &Location::_name);
}

const std::string& Location::Name() const {
    // A name given in the stored data is used as it stands and skips the translation. Once filled,
    // the name is not looked up again, so a later change of language does not reach it.
    if (_name.empty())
        _name = Localization::Translate("Location_" + Key() + "_Name");
    return _name;
}

Node& Location::InstantiateEntrance(NodeRef parent) const {
    return Prefab::Named(Key() + "Entrance").Instantiate(parent);
}

Node& Location::InstantiateFloor(int floorIndex, NodeRef parent) const {
    return Prefab::Named(Key() + std::to_string(floorIndex)).Instantiate(parent);
}

}
