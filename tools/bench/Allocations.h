#pragma once

#include <cstdint>

namespace com::Ostavel::Bench {

/// How many times the main thread has asked the heap for memory since the program began. The program replaces the
/// global operator new to count them; other threads are not counted.
std::uint64_t Allocations();

}
