#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the popup of the prize for watching videos known to content.
void RegisterWatchVideos();

}
