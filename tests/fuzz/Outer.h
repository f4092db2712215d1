// The record that fuzz_records reads: every kind of field a save record may have, nested. The seeds are written from
// it too.
#pragma once

#include "framework/core/persistence/Record.h"

namespace com::Ostavel::HalcyraFramework::Fuzz {

enum class Kind : std::int8_t { A, B };

struct Inner {
    std::string key;
    double amount = 0;
    std::optional<std::int64_t> when;
    auto Fields() { return std::tie(key, amount, when); }
};

struct Outer {
    bool flag = false;
    std::uint32_t level = 0;
    Kind kind = Kind::A;
    float rate = 0;
    std::vector<Inner> inners;
    std::optional<Inner> spare;
    std::vector<std::vector<std::string>> names;
    std::uint8_t small = 0;
    auto Fields() { return std::tie(flag, level, kind, rate, inners, spare, names, small); }
};

}
