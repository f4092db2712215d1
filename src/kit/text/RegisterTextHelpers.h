/*
 * Declares the call that makes the text components known to content.
 */
#pragma once

namespace com::Ostavel {

void RegisterTextHelpers();

}
