#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the advert presenter and the video widgets known to content.
void RegisterVideos();

}
