#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

// The bases of the game's scene objects. A node is both a transform and a UI rectangle, and any behaviour can have
// polymorphic fields, so they differ only in telling the reader where an object lives.
using WorldBehaviour = Behaviour;
using UiBehaviour = Behaviour;
using SerializedWorldBehaviour = Behaviour;
using SerializedUiBehaviour = Behaviour;

}
