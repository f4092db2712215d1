#pragma once

#include <string>
#include <vector>

namespace com::Ostavel {

/// Reads every mounted asset and builds every template, running no hook, and returns the errors found.
/// A template that another one uses is checked there, since it may point at nodes of its user.
std::vector<std::string> CheckContent();

}
