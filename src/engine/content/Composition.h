#pragma once

#include "engine/content/Content.h"

namespace com::Ostavel {

/// Works out a definition's `params`, `use`, `with`, `before` and child paths, as docs/engine.md describes them.
/// The result is a plain tree whose values still know the lines they came from.
Data Compose(Definition::Kind kind, const Data& source);

/// Whether the definition has a parameter without a default, and so can only be used by another.
bool NeedsArguments(const Data& source);

}
