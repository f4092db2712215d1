#pragma once

#include <vector>

namespace com::Ostavel {

/// Moves the matching elements out of a list of owning pointers. Unlike std::erase_if it destroys none, so their
/// destructors, which may run any game code, find the list whole.
template <class Pointer, class Predicate>
std::vector<Pointer> TakeOut(std::vector<Pointer>& list, Predicate matches) {
    std::vector<Pointer> taken;
    for (Pointer& element : list) {
        if (matches(element))
            taken.push_back(std::move(element));
    }
    if (!taken.empty())
        std::erase(list, nullptr);
    return taken;
}

}
