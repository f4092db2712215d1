#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the popup that sells boost time for videos known to content.
void RegisterBoostVideos();

}
