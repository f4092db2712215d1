#pragma once

#include "engine/scene/Prefab.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

/// A market on the map. Its scenery is the templates named after it: "ReedhollowEntrance", "Reedhollow0" and so on.
class Location : public Asset {
public:
    static void Describe(Type<Location>& type);

    const std::string& Key() const { return AssetName(); }
    /// Translated on first use, and then kept.
    const std::string& Name() const;
    int PrestigesToComplete() const { return _prestigesToComplete; }

    Node& InstantiateEntrance(NodeRef parent) const;
    Node& InstantiateFloor(int floorIndex, NodeRef parent) const;

private:
    int _prestigesToComplete = 3;
    mutable std::string _name;
};

}
