#pragma once

#include "engine/core/Diagnostics.h"

namespace com::Ostavel {

template <class Participant>
class UpdateList;

/// A participant's place in an `UpdateList`. It leaves the list when it is destroyed; a copy is in no list.
template <class Participant>
class UpdateNode {
public:
    UpdateNode() = default;
    UpdateNode(const UpdateNode&) {}
    UpdateNode& operator=(const UpdateNode&) { return *this; }

protected:
    ~UpdateNode() { UpdateList<Participant>::Unlink(*this); }

private:
    friend class UpdateList<Participant>;

    UpdateList<Participant>* _list = nullptr;
    UpdateNode* _previous = nullptr;
    UpdateNode* _next = nullptr;
};

/// An intrusive list that may be changed in any way while it is being walked. It never allocates or searches.
template <class Participant>
class UpdateList {
public:
    using Link = UpdateNode<Participant>;

    UpdateList() = default;
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;
    ~UpdateList() {
        while (_first)
            Unlink(*_first);
    }

    static bool IsLinked(const Link& link) { return link._list != nullptr; }
    bool Holds(const Link& link) const { return link._list == this; }

    // `link` must not be in a list, and its neighbour must be in this one.
    void Append(Link& link) { Insert(link, _last, nullptr); }
    void Prepend(Link& link) { Insert(link, nullptr, _first); }
    void InsertBefore(Link& link, Link& next) { Insert(link, next._previous, &next); }
    void InsertAfter(Link& link, Link& previous) { Insert(link, &previous, previous._next); }

    /// Takes `link` out of whichever list holds it, if any.
    static void Unlink(Link& link) {
        UpdateList* list = link._list;
        if (!list)
            return;
        if (list->_upcoming == &link)
            list->_upcoming = link._next;
        (link._previous ? link._previous->_next : list->_first) = link._next;
        (link._next ? link._next->_previous : list->_last) = link._previous;
        link._list = nullptr;
        link._previous = link._next = nullptr;
    }

    /// A participant's successor is chosen before it is called, so what the last one appends waits for the next walk.
    void CallEach(void (Participant::*operation)()) {
        for (Link* link = _first; link; link = _upcoming) {
            _upcoming = link->_next;
            Diagnostics::Guarded([&] { (static_cast<Participant*>(link)->*operation)(); });
        }
    }

private:
    void Insert(Link& link, Link* previous, Link* next) {
        link._list = this;
        link._previous = previous;
        link._next = next;
        (previous ? previous->_next : _first) = &link;
        (next ? next->_previous : _last) = &link;
    }

    Link* _first = nullptr;
    Link* _last = nullptr;
    Link* _upcoming = nullptr;
};

}
