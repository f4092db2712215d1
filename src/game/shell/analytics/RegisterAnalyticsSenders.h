#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the analytics senders known to content.
void RegisterAnalyticsSenders();

}
