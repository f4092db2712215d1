#pragma once

#include "engine/scene/Prefab.h"

namespace com::Ostavel::HalcyraFramework {

/// Inactive copies of one template, lent out and taken back: the part of a pool that does not depend on its class.
class PoolSlots {
public:
    static void Describe(Type<PoolSlots>& type);
    virtual ~PoolSlots() = default;

    /// Fills the pool with new copies, in place of any it had.
    void Initialize();
    void Initialize(int objectPoolSize);
    /// Adds `resizeObjectPoolOnDemand` copies.
    void ResizePool();
    /// Destroys the waiting copies now, and those that are lent out when they come back. The next pick fills it again.
    void Clear();

protected:
    /// The first waiting copy at or after a slot; null when there is none and the pool may not grow.
    Component* Lend(int firstSlot);
    void TakeBack(Component& object);

    virtual Component& CreateCopy(const Prefab& objectTemplate) const = 0;
    /// Where the copies wait; null for the active scene.
    virtual Node* Home() const { return nullptr; }

private:
    void AddCopies(int count);

    Prefab _objectTemplate;
    int _objectPoolSize = 0;
    int _resizeObjectPoolOnDemand = 0;

    bool _isInitialized = false;
    /// A slot whose copy is lent out is null.
    std::vector<Handle<Component>> _slots;
    /// Every copy made since the pool was last filled.
    std::vector<Handle<Component>> _copies;
};

}
