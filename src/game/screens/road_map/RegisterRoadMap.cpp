/*
 * Registers the road map's module, view, screen, points and prizes as content types in one call.
 */
#include "game/screens/road_map/RegisterRoadMap.h"

#include "game/screens/road_map/RoadMapScreen.h"
#include "game/state/road_map/RoadMapModule.h"

namespace com::Ostavel::Mirefold {

void RegisterRoadMap() {
    Types::Register<RoadMapModule, RoadMapView, RoadMapScreen, RoadPoint, RoadPointReward>();
}

}
