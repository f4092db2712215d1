/*
 * Keeps two lists that grow together: the slots, where a lent copy leaves null, and a record of
 * the copies made since the last fill. Lending empties a slot and taking back fills the first null
 * one. Clearing also drops the record, which is how a copy still out is recognised as stale and
 * destroyed on its return.
 */
#include "framework/core/pools/PoolSlots.h"

namespace com::Ostavel::HalcyraFramework {

void PoolSlots::Describe(Type<PoolSlots>& type) {
    type.Field("objectTemplate", &PoolSlots::_objectTemplate)
        .Field("objectPoolSize", &PoolSlots::_objectPoolSize)
        .Field("resizeObjectPoolOnDemand", &PoolSlots::_resizeObjectPoolOnDemand);
}

void PoolSlots::Initialize() {
    Clear();
    _isInitialized = true;
    AddCopies(_objectPoolSize);
}

void PoolSlots::Initialize(int objectPoolSize) {
    _objectPoolSize = objectPoolSize;
    Initialize();
}

void PoolSlots::ResizePool() {
    AddCopies(_resizeObjectPoolOnDemand);
}

void PoolSlots::Clear() {
    for (Component* waiting : std::exchange(_slots, {})) {
        if (waiting)
            waiting->GetNode().Destroy();
    }
    _copies.clear();
    _isInitialized = false;
}

Component* PoolSlots::Lend(int firstSlot) {
    // An asset's pool outlives the scene that held its copies.
    if (!_isInitialized || std::ranges::count(_copies, nullptr, &Handle<Component>::Get) == std::ssize(_copies))
        Initialize();
    for (size_t slot = std::max(firstSlot, 0);; ++slot) {
        // With two slots, both lent, and a growth of 3, the scan reaches slot 2, grows the pool to
        // 5 and lends the copy there.
        while (slot >= _slots.size() && _resizeObjectPoolOnDemand > 0)
            ResizePool();
        if (slot >= _slots.size())
            return nullptr;
        if (_slots[slot])
            return std::exchange(_slots[slot], nullptr);
    }
}

void PoolSlots::TakeBack(Component& object) {
    const auto find = [](auto& list, const Component* wanted) {
        return std::ranges::find(list, wanted, &Handle<Component>::Get);
    };
    Node& node = object.GetNode();
    node.SetActive(false);
    if (find(_copies, &object) == _copies.end())
        return node.Destroy();
    node.SetParent(Home());
    // A copy returned twice is already in a slot and must not take a second one. Otherwise a null
    // slot exists, since each copy was added together with its slot.
    if (find(_slots, &object) == _slots.end())
        *find(_slots, nullptr) = &object;
}

void PoolSlots::AddCopies(int count) {
    for (int made = 0; made < count; ++made) {
        Component& copy = CreateCopy(_objectTemplate);
        copy.SetActive(false);
        _slots.push_back(&copy);
        _copies.push_back(&copy);
    }
}

}
