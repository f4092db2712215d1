#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace com::Ostavel {

/// Where an outside service sends its answer, written `{this, [this](bool ok) { ... }}` or `{this, &Class::Handler}`.
/// The answer is dropped if the owner is gone by then; with a null owner it always arrives.
template <class... Args>
class Reply {
public:
    Reply() = default;
    Reply(const Tracked* owner, std::function<void(Args...)> handler) : _owner(owner), _handler(std::move(handler)) {}
    template <class Owner, class Member>
    requires std::is_member_function_pointer_v<Member> Reply(Owner* owner, Member handler)
        : Reply(owner, std::bind_front(handler, owner)) {}

    void operator()(Args... args) const {
        if (_handler && !_owner.HasEnded())
            _handler(std::move(args)...);
    }

private:
    Lifetime _owner;
    std::function<void(Args...)> _handler;
};

/// The outside services, each found by its interface: `Services::Get<ISignInService>()`.
class Services {
public:
    /// Throws when nothing provides the interface.
    template <class Interface>
    static Interface& Get() {
        if (!_provided<Interface>)
            ThrowMissing(typeid(Interface));
        return *_provided<Interface>;
    }

    template <class Interface>
    static void Provide(std::shared_ptr<Interface> service) {
        _provided<Interface> = std::move(service);
    }

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& interface);

    template <class Interface>
    static inline std::shared_ptr<Interface> _provided;
};

}
