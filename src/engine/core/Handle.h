#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace com::Ostavel {

class Tracked;

/// Watches whether a Tracked object still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked* object);
    Lifetime(const Lifetime& other) : _record(other._record) { Retain(); }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept;
    ~Lifetime();

    bool IsAlive() const { return _record && _record->alive; }
    /// False both while the object lives and when there never was one: work without an owner goes on.
    bool HasEnded() const { return _record && !_record->alive; }
    bool Watches(const Tracked* object) const;

private:
    friend class Tracked;

    struct Record {
        int watchers = 1;
        bool alive = true;
    };

    void Retain() {
        if (_record)
            ++_record->watchers;
    }

    Record* _record = nullptr;
};

/// The base of everything that can be pointed at by a Handle, or own subscriptions, routines and tweens.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another object: nothing that watches the original follows it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes the object count as gone from now on, ahead of its destructor.
    void Expire();
    /// Drops every subscription, routine and tween this object owns, and nulls the handles to it, but lets it
    /// start anew. For objects that outlive one run of their work.
    void Renew();

private:
    friend class Lifetime;

    mutable Lifetime _self;
    bool _expired = false;
};

[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

/// A pointer that reads as null once its target is gone. `T` may be an interface of a Tracked object.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _lifetime(AsTracked(target)) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    /// Following a null handle throws, so it is reported as an error instead of corrupting memory.
    T* operator->() const {
        if (!_lifetime.IsAlive())
            ThrowNullHandle(typeid(Handle));
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class U>
    static const Tracked* AsTracked(U* target) {
        if constexpr (std::derived_from<U, Tracked>)
            return target;
        else
            return dynamic_cast<const Tracked*>(target);
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

}
