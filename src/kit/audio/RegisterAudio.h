/*
 * Declares the one call that registers the audio kit's types.
 */
#pragma once

namespace com::Ostavel {

void RegisterAudio();

}
