/*
 * Lets watchers learn of an object's end through a small counted record, made when the object is
 * first watched and freed by the last who holds it.
 */
#include "engine/core/Handle.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Pool.h"

#include <memory>
#include <stdexcept>

namespace com::Ostavel {

Lifetime::Lifetime(const Tracked* object) {
    if (!object)
        return;
    Record*& shared = object->_self._record;
    // The record starts with one watcher, the object's own `_self`; Retain then makes it two.
    if (!shared)
        shared = ::new (Pool::Allocate(sizeof(Record))) Record{.alive = !object->_expired};
    _record = shared;
    Retain();
}

Lifetime& Lifetime::operator=(Lifetime other) noexcept {
    std::swap(_record, other._record);
    return *this;
}

Lifetime::~Lifetime() {
    if (_record && --_record->watchers == 0)
        Pool::Free(_record, sizeof(Record));
}

bool Lifetime::Watches(const Tracked* object) const {
    return object ? _record && _record == object->_self._record : !_record;
}

void Tracked::Expire() {
    _expired = true;
    if (_self._record)
        _self._record->alive = false;
}

void Tracked::Renew() {
    // Old watchers keep the dead record, while the next one to watch gets a new record.
    if (_self._record)
        _self._record->alive = false;
    _self = {};
}

void ThrowNullHandle(const std::type_info& handleType) {
    throw std::logic_error("followed a null " + Diagnostics::NameOf(handleType));
}

}
