/*
 * Declares the call that makes the scrolling types known to content.
 */
#pragma once

namespace com::Ostavel {

void RegisterScrolling();

}
