#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace com::Ostavel {

/// Moves the matching elements out of a list of owning pointers, onto the end of `into`. Unlike std::erase_if it
/// destroys none, so their destructors, which may run any game code, find the list whole.
template <class Pointer, class Predicate>
void TakeOut(std::vector<Pointer>& list, Predicate matches, std::vector<Pointer>& into) {
    const std::size_t before = into.size();
    for (Pointer& element : list) {
        if (matches(element))
            into.push_back(std::move(element));
    }
    if (into.size() != before)
        std::erase(list, nullptr);
}

template <class Pointer, class Predicate>
std::vector<Pointer> TakeOut(std::vector<Pointer>& list, Predicate matches) {
    std::vector<Pointer> taken;
    TakeOut(list, matches, taken);
    return taken;
}

/// Takes out and destroys, as a frame loop does in every frame, and keeps the storage for the next time.
template <class Pointer>
class Dropper {
public:
    template <class Predicate>
    void Drop(std::vector<Pointer>& list, Predicate matches) {
        // A destructor that drops from the same list again finds no storage here, and makes its own.
        std::vector<Pointer> taken = std::move(_spare);
        _spare.clear();
        TakeOut(list, matches, taken);
        taken.clear();
        if (taken.capacity() > _spare.capacity())
            _spare = std::move(taken);
    }

private:
    std::vector<Pointer> _spare;
};

}
