#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/core/pools/PoolSlots.h"
#include "framework/core/scenes/ScenesManager.h"

namespace com::Ostavel::HalcyraFramework {

/// Lends out copies of a template that has a T, so that showing an effect creates nothing. Each pick gives null when
/// the pool is empty and may not grow.
template <class T>
class PoolOf : public PoolSlots {
public:
    /// Still inactive, and where it waited.
    T* PickFromPool(int firstSlot = 0) { return static_cast<T*>(Lend(firstSlot)); }

    /// Active under `parent`, with the local values it had.
    T* PickFromPoolAndSetInWorld(NodeRef parent) {
        T* object = PickFromPool();
        if (object) {
            object->GetNode().SetParent(parent.Get());
            object->SetActive(true);
        }
        return object;
    }
    T* PickFromPoolAndSetInWorld(NodeRef parent, Vector2 position, bool worldPosition) {
        T* object = PickFromPoolAndSetInWorld(parent);
        if (object)
            worldPosition ? object->GetNode().SetPosition(position) : object->GetNode().SetLocalPosition(position);
        return object;
    }
    T* PickFromPoolAndSetInWorld(NodeRef parent, Vector2 position, float rotation, bool worldPosition) {
        T* object = PickFromPoolAndSetInWorld(parent, position, worldPosition);
        if (object)
            worldPosition ? object->GetNode().SetWorldRotation(rotation) : object->GetNode().SetRotation(rotation);
        return object;
    }

    void ReturnToPool(T* object) {
        if (object)
            TakeBack(*object);
    }

private:
    Component& CreateCopy(const Prefab& objectTemplate) const override { return objectTemplate.Instantiate<T>(Home()); }
};

/// A pool in a scene. Its copies wait at that scene's root.
template <class T>
class ObjectPool : public Behaviour, public PoolOf<T> {
public:
    static void Describe(Type<ObjectPool>& type) {
        type.template Extends<Behaviour>().template Extends<PoolSlots>();
        type.Field("initializeOnAwake", &ObjectPool::_initializeOnAwake);
    }

protected:
    void OnCreate() override {
        if (_initializeOnAwake)
            ScenesManager::OnSceneChange.SubscribeOnce(this, [this] { this->Initialize(); });
    }

private:
    Node* Home() const override { return &GetNode().Root(); }

    /// Fills the pool when its scene becomes the active one, rather than at the first pick.
    bool _initializeOnAwake = true;
};

// A node is placed in the same way in the world and in a canvas, so these only tell the reader where the copies go.
template <class T>
using WorldObjectPool = ObjectPool<T>;
template <class T>
using UiObjectPool = ObjectPool<T>;

/// A pool held by an asset. Its copies wait in the active scene.
template <class T>
class ScriptableObjectPool : public Asset, public PoolOf<T> {
public:
    static void Describe(Type<ScriptableObjectPool>& type) { type.template Extends<PoolSlots>(); }
};

}
