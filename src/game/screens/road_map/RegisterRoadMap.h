#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the road map known to content.
void RegisterRoadMap();

}
