/*
 * Declares the one call that makes the button types known to `Types`.
 */
#pragma once

namespace com::Ostavel {

void RegisterButtons();

}
