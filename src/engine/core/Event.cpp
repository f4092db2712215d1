/*
 * Keeps subscribers in a shared list that is copied before a change if anyone else holds it.
 * Invoke holds the list while it walks it, so handlers may subscribe, unsubscribe or destroy the
 * event. The copies share the Subscriber objects themselves, so a spent one is spent in all of
 * them.
 */
#include "engine/core/Event.h"

#include "engine/core/TakeOut.h"

#include <algorithm>

namespace com::Ostavel {

namespace {

constexpr auto IsDead = [](const auto& subscriber) { return !subscriber->IsLive(); };

}

struct EventBase::Subscriber {
    // A null owner gives a Lifetime that never ends.
    Lifetime owner;
    Identity identity;
    Invoker invoker;
    bool once;
    bool spent = false;

    bool IsLive() const { return !spent && !owner.HasEnded(); }
    bool Is(const Tracked* who, Identity what) const { return IsLive() && owner.Watches(who) && identity == what; }
};

// Returns a list that nobody else holds, creating it on first use.
EventBase::Subscribers& EventBase::Edit() {
    if (!_subscribers)
        _subscribers = std::make_shared<Subscribers>();
    else if (_subscribers.use_count() > 1)
        _subscribers = std::make_shared<Subscribers>(*_subscribers);
    return *_subscribers;
}

void EventBase::Add(const Tracked* owner, Identity identity, Invoker invoker, bool once) {
    // Kept until the method returns, so that captures are not destroyed before the new subscriber
    // is in place.
    const Subscribers dead = TakeOut(Edit(), IsDead);
    _subscribers->push_back(std::make_shared<Subscriber>(Subscriber{owner, identity, std::move(invoker), once}));
}

void EventBase::Remove(const Tracked* owner, Identity identity) {
    // Avoids a needless copy, and ensures that the search below finds something.
    if (!Contains(owner, identity))
        return;
    Subscribers& subscribers = Edit();
    const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(),
                                     [&](const auto& subscriber) { return subscriber->Is(owner, identity); });
    // Keeps the subscriber alive past the erase, so its captures are destroyed when the list is
    // whole again.
    const auto removed = std::move(*latest);
    subscribers.erase(std::next(latest).base());
}

void EventBase::UnsubscribeAll(const Tracked* owner) {
    if (_subscribers)
        TakeOut(Edit(), [&](const auto& subscriber) { return IsDead(subscriber) || subscriber->owner.Watches(owner); });
}

bool EventBase::Contains(const Tracked* owner, Identity identity) const {
    return _subscribers &&
           std::ranges::any_of(*_subscribers, [&](const auto& subscriber) { return subscriber->Is(owner, identity); });
}

bool EventBase::HasSubscribers() const {
    return _subscribers && std::ranges::any_of(*_subscribers, &Subscriber::IsLive);
}

size_t EventBase::LiveSubscribers() const {
    return _subscribers ? static_cast<size_t>(std::ranges::count_if(*_subscribers, &Subscriber::IsLive)) : 0;
}

void EventBase::Invoke(void* arguments) const {
    // The handlers may destroy this event, so no member is read after this line.
    const std::shared_ptr<const Subscribers> snapshot = _subscribers;
    if (!snapshot)
        return;
    for (const auto& subscriber : *snapshot) {
        if (!subscriber->IsLive())
            continue;
        // Set before the call, so that a raise from inside the handler does not call it again.
        subscriber->spent = subscriber->once;
        subscriber->invoker(arguments);
    }
}

}
