#pragma once

#include <cstdint>
#include <string>

namespace com::Ostavel::Bench {

/// How many times the main thread has asked the heap for memory since the program began. The program replaces the
/// global operator new to count them; other threads are not counted.
std::uint64_t Allocations();

/// While on, each of the main thread's allocations also notes where it was asked for.
void TraceAllocations(bool on);
/// The places noted, the most frequent first, as lines of `count  address address ...` with addresses relative to
/// the program's start, for addr2line.
std::string TracedAllocations();

}
