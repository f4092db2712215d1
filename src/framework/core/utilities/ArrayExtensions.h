/*
 * Tests whether a range has a given index or element.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <utility>

namespace com::Ostavel::HalcyraFramework::inline ArrayExtensions {

template <std::ranges::sized_range Range>
constexpr bool ContainsIndex(const Range& range, std::integral auto index) {
    /* Compared by value whatever the signedness, so -1 is refused instead of wrapping to a large
       size. */
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::ranges::size(range));
}

template <std::ranges::input_range Range, class T>
constexpr bool Contains(const Range& range, const T& element) {
    return std::ranges::any_of(range, [&](const auto& candidate) { return candidate == element; });
}

}
