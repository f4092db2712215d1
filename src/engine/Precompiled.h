#pragma once

// What nearly every source file includes, compiled once. A file still includes what it uses.
#include "engine/content/Resources.h"
#include "engine/content/Type.h"
#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <set>
#include <unordered_map>
