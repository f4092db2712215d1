#pragma once

#include "engine/core/Time.h"
#include "framework/core/log/Log.h"
#include "framework/core/objects/Singleton.h"
#include "framework/core/update/UpdateList.h"

namespace com::Ostavel {

// What takes part in a phase derives from its interface and is added to its manager. It leaves when it is removed,
// when it is destroyed, or with the manager's scene.

class IUpdatable : public UpdateNode<IUpdatable> {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

class ILateUpdatable : public UpdateNode<ILateUpdatable> {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;
};

class IFixedUpdatable : public UpdateNode<IFixedUpdatable> {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;
};

/// Calls a scene's participants of one frame phase, in list order. While it is disabled nobody is called.
template <class Manager, class Participant>
class PhaseManager : public FakeSingleton<Manager> {
public:
    // A null or already listed participant is an error in the log. A neighbour that is not listed means the tail.
    void Add(Participant* component) {
        if (CanAdd(component))
            _participants.Append(*component);
    }
    void AddFirst(Participant* component) {
        if (CanAdd(component))
            _participants.Prepend(*component);
    }
    void AddBefore(Participant* component, Participant* before) {
        if (CanAdd(component))
            Holds(before) ? _participants.InsertBefore(*component, *before) : _participants.Append(*component);
    }
    void AddAfter(Participant* component, Participant* after) {
        if (CanAdd(component))
            Holds(after) ? _participants.InsertAfter(*component, *after) : _participants.Append(*component);
    }

    /// Needs no manager, so it is safe while a scene is torn down. Null and unlisted participants are ignored.
    static void Remove(Participant* component) {
        if (component)
            List::Unlink(*component);
    }
    static bool Contains(const Participant* component) { return component && List::IsLinked(*component); }

    /// Real seconds between the last two ticks; after a pause or an advert, all of it.
    float RealDeltaTime() const { return _realDeltaTime; }

protected:
    void Start() override { _lastUpdateTime = Time::Real(); }

    void Tick(void (Participant::*operation)()) {
        _realDeltaTime = static_cast<float>(Time::Real() - std::exchange(_lastUpdateTime, Time::Real()));
        _participants.CallEach(operation);
    }

private:
    using List = UpdateList<Participant>;

    bool Holds(const Participant* component) const { return component && _participants.Holds(*component); }

    static bool CanAdd(const Participant* component) {
        if (component && !Contains(component))
            return true;
        Log::Error("[{0} : Add] {1}", Diagnostics::NameOf(typeid(Manager)),
                   component ? "Duplicate component" : "Component cannot be null");
        return false;
    }

    List _participants;
    double _lastUpdateTime = 0;
    float _realDeltaTime = 0;
};

class UpdateManager final : public PhaseManager<UpdateManager, IUpdatable> {
    void Update() override { Tick(&IUpdatable::OnUpdate); }
};

class LateUpdateManager final : public PhaseManager<LateUpdateManager, ILateUpdatable> {
    void LateUpdate() override { Tick(&ILateUpdatable::OnLateUpdate); }
};

class FixedUpdateManager final : public PhaseManager<FixedUpdateManager, IFixedUpdatable> {
    void FixedUpdate() override { Tick(&IFixedUpdatable::OnFixedUpdate); }
};

}
