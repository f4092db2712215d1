#pragma once

#include "engine/core/Math.h"

#include <array>
#include <type_traits>

namespace com::Ostavel::HalcyraFramework {

/// The few numbers handed to an equation or an action: `{}`, `level` or `{level, amount}`. A missing one reads as 0.
class Variables {
public:
    template <class... Number>
    requires(std::is_arithmetic_v<Number>&&...) Variables(Number... values)
        : _values{static_cast<double>(values)...}, _count(sizeof...(values)) {}

    size_t Count() const { return _count; }
    double operator[](size_t index) const { return index < _count ? _values[index] : 0; }
    /// Without its fraction.
    double Whole(size_t index) const { return std::trunc((*this)[index]); }

private:
    std::array<double, 3> _values;
    size_t _count;
};

}
