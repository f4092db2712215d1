#pragma once

#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace com::Ostavel {

using Callback = std::function<void()>;

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes all of one owner's subscriptions, lambdas included.
    void UnsubscribeAll(const Tracked* owner);
    void Clear() { _subscribers.reset(); }
    bool HasSubscribers() const;
    /// Those whose owners still live.
    size_t LiveSubscribers() const;

protected:
    /// The bytes of a function or member pointer; all zero for a lambda.
    using Identity = std::array<char, 2 * sizeof(void*)>;
    using Invoker = std::function<void(void* arguments)>;

    template <class Pointer>
    static Identity Identify(Pointer pointer) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Pointer> || std::is_pointer_v<Pointer>)
            std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

    void Add(const Tracked* owner, Identity identity, Invoker invoker, bool once);
    void Remove(const Tracked* owner, Identity identity);
    bool Contains(const Tracked* owner, Identity identity) const;
    void Invoke(void* arguments) const;

private:
    struct Subscriber;
    using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

    Subscribers& Edit();

    /// Copied on write, so that a raise in progress keeps the list it began with.
    std::shared_ptr<Subscribers> _subscribers;
};

/// A list of callbacks, called in the order they subscribed.
///
/// A raise calls those who were subscribed when it began, unless they have died since. A subscription ends with its
/// owner, and the event itself may be destroyed from inside a handler. A handler is a member function of the owner or
/// any callable, and takes either all the arguments or none. A null owner subscribes for the life of the process.
template <class... Args>
class Event : public EventBase {
public:
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Add(owner, Identify(handler), Bind(owner, handler), false);
    }
    template <class Handler>
    void Subscribe(std::nullptr_t, Handler handler) {
        Subscribe(static_cast<Tracked*>(nullptr), std::move(handler));
    }
    /// The subscription ends just before its first call.
    template <std::derived_from<Tracked> Owner, class Handler>
    void SubscribeOnce(Owner* owner, Handler handler) {
        Add(owner, Identify(handler), Bind(owner, handler), true);
    }

    /// Removes the latest subscription of this member or free function, if there is one.
    template <class Function>
    void Unsubscribe(const Tracked* owner, Function function) {
        static_assert(!std::is_class_v<Function>, "a lambda has no identity: use UnsubscribeAll");
        Remove(owner, Identify(function));
    }
    template <class Function>
    bool IsSubscribed(const Tracked* owner, Function function) const {
        return Contains(owner, Identify(function));
    }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        Invoke(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Handler>
    static Invoker Bind(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner*>)
                return [owner, handler](void*) { (owner->*handler)(); };
            else
                return Bind(owner, [owner, handler](Args&... args) { (owner->*handler)(args...); });
        } else if constexpr (std::is_invocable_v<Handler&>) {
            return [handler](void*) mutable { handler(); };
        } else {
            return [handler](void* arguments) mutable { std::apply(handler, *static_cast<Arguments*>(arguments)); };
        }
    }
};

/// Wraps a callback so that it does nothing once `owner` is gone: for replies that may come late.
template <class Function>
auto WhileAlive(const Tracked* owner, Function function) {
    return [lifetime = Lifetime(owner), function = std::move(function)](auto&&... args) {
        if (!lifetime.HasEnded())
            function(std::forward<decltype(args)>(args)...);
    };
}

}
