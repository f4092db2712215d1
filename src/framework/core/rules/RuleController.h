#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string_view>

namespace com::Ostavel::HalcyraFramework {

class Module;

/// The base of every running rule. It keeps itself alive while one of its handlers runs, so a listener may drop it,
/// and it remembers what it watches, so no rule has to unsubscribe.
class RuleController : public Tracked, public std::enable_shared_from_this<RuleController> {
public:
    RuleController() = default;
    RuleController(const RuleController&) = delete;
    RuleController& operator=(const RuleController&) = delete;

protected:
    /// Calls `handler`, with all of the event's arguments or none, until StopWatching.
    template <class... Args, class Handler>
    void Watch(Event<Args...>& source, Handler handler) {
        source.Subscribe(&_watching, KeptAlive<Args...>(std::move(handler)));
    }
    template <class... Args, class Handler>
    void WatchOnce(Event<Args...>& source, Handler handler) {
        source.SubscribeOnce(&_watching, KeptAlive<Args...>(std::move(handler)));
    }
    /// Calls `then` now, or when the module becomes initialized. A null module counts as missing.
    void WhenInitialized(Module* module, Callback then);
    void StopWatching() { _watching.Renew(); }

    /// False, with an error in the log, when a stored rule named a module, currency or the like that does not exist.
    bool Require(const void* part, std::string_view what);
    /// Whether the module exists and is initialized.
    bool IsReady(const Module* module);
    bool LacksPart() const { return _lacksPart; }

    /// Hold the result across anything that calls listeners.
    std::shared_ptr<RuleController> KeepAlive() { return weak_from_this().lock(); }

private:
    struct Subscriptions : Tracked {
        using Tracked::Renew;
    };

    template <class... Args, class Handler>
    auto KeptAlive(Handler handler) {
        return [this, handler]([[maybe_unused]] Args&... args) {
            const auto self = KeepAlive();
            if constexpr (std::is_invocable_v<const Handler&>)
                handler();
            else
                handler(args...);
        };
    }

    Subscriptions _watching;
    bool _lacksPart = false;
};

}
