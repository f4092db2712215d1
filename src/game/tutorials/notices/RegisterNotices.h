#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the banners and badges known to content.
void RegisterNotices();

}
