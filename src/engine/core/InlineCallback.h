/*
 * Stores a callable of any type in a fixed buffer, or a pointer to it there when it must live on
 * the heap. The constructor picks a table of functions for that type, and calls, moves and
 * destruction then go through the table without knowing the type. A null `_kind` means empty, and
 * the buffer then holds nothing that needs destroying.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace com::Ostavel {

/// A callback that keeps what it calls inside itself when that is small, as a member function with its owner or a
/// lambda with a few captures is, so that storing one asks the heap for nothing. Larger ones go to the heap. Move-only.
class InlineCallback {
public:
    // In bytes. With 8-byte pointers a lambda that captures six of them fits, and one with seven
    // goes to the heap.
    static constexpr std::size_t Capacity = 48;

    InlineCallback() = default;
    InlineCallback(std::nullptr_t) {}
    template <class Call>
    requires(!std::same_as<std::remove_cvref_t<Call>, InlineCallback> && std::invocable<std::decay_t<Call>&>)
        InlineCallback(Call&& call) {
        using Stored = std::decay_t<Call>;
        // Other callables, such as lambdas with captures, may have no test for emptiness, so the
        // check is not compiled for them.
        if constexpr (MayBeEmpty<Stored>::value) {
            if (!call)
                return;
        }
        if constexpr (FitsInside<Stored>()) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<Call>(call));
            _kind = &inside<Stored>;
        } else {
            ::new (static_cast<void*>(_storage)) Stored*(new Stored(std::forward<Call>(call)));
            _kind = &outside<Stored>;
        }
    }
    InlineCallback(InlineCallback&& other) noexcept { TakeFrom(other); }
    InlineCallback& operator=(InlineCallback&& other) noexcept {
        // Otherwise a move onto itself would destroy the callable before taking it.
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineCallback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InlineCallback() { Reset(); }

    explicit operator bool() const { return _kind != nullptr; }
    // The callback must not be empty. The cast lets a callable change its own state, though the
    // call is const.
    void operator()() const { _kind->call(const_cast<std::byte*>(_storage)); }

private:
    struct Kind {
        void (*call)(void* storage);
        /// Moves into `to`, which is empty, and leaves `from` empty.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    /// An empty std::function or null pointer makes an empty callback.
    template <class Stored>
    struct MayBeEmpty : std::is_pointer<Stored> {};
    template <class Signature>
    struct MayBeEmpty<std::function<Signature>> : std::true_type {};

    template <class Stored>
    static constexpr bool FitsInside() {
        // Moving a callback is noexcept, so a callable whose move may throw goes to the heap,
        // where only its pointer moves.
        return sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }

    template <class Stored>
    static Stored& Inside(void* storage) {
        return *std::launder(static_cast<Stored*>(storage));
    }

    template <class Stored>
    static constexpr Kind inside{
        [](void* storage) { Inside<Stored>(storage)(); },
        [](void* from, void* to) noexcept {
            ::new (to) Stored(std::move(Inside<Stored>(from)));
            // The source is forgotten after the move, so what is left of it must be destroyed
            // here.
            Inside<Stored>(from).~Stored();
        },
        [](void* storage) noexcept { Inside<Stored>(storage).~Stored(); },
    };

    // The buffer holds just a pointer, and ownership goes with it: a move copies it and deletes
    // nothing.
    template <class Stored>
    static constexpr Kind outside{
        [](void* storage) { (*Inside<Stored*>(storage))(); },
        [](void* from, void* to) noexcept { ::new (to) Stored*(Inside<Stored*>(from)); },
        [](void* storage) noexcept { delete Inside<Stored*>(storage); },
    };

    void Reset() noexcept {
        // Emptied first, so a destructor that comes back to this callback finds nothing to destroy
        // twice.
        if (const Kind* kind = std::exchange(_kind, nullptr))
            kind->destroy(_storage);
    }
    // This callback must be empty already, as its buffer is overwritten without a destroy.
    void TakeFrom(InlineCallback& other) noexcept {
        if (!other._kind)
            return;
        other._kind->move(other._storage, _storage);
        _kind = std::exchange(other._kind, nullptr);
    }

    alignas(std::max_align_t) std::byte _storage[Capacity];
    const Kind* _kind = nullptr;
};

}
