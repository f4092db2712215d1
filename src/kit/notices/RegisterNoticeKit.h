#pragma once

namespace com::Ostavel {

/// Makes the strip behind the notices known to content.
void RegisterNoticeKit();

}
