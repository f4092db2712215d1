#pragma once

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace com::Ostavel {

/// A behaviour of which each scene has one: the first T created, until its scene is unloaded.
///
/// Author it in every scene that needs it. One made on first use belongs to the active scene, and while a scene
/// loads that is still the loading scene. An override of `OnCreate` must call this one.
template <class T>
class FakeSingleton : public Behaviour {
public:
    /// Finds or creates the instance. Null only once the application has quit.
    static T* Instance() {
        if (!_instance && !_destroyed) {
            T* found = Scenes::Find<T>();
            Adopt(found ? found : &Node::Create(Diagnostics::NameOf(typeid(T))).template Add<T>());
        }
        return static_cast<T*>(_instance.Get());
    }
    /// Never creates one.
    static bool HasInstance() { return _instance != nullptr; }
    static bool Destroyed() { return _destroyed; }

protected:
    void OnCreate() override { Adopt(this); }
    bool IsInstance() const { return _instance == this; }

private:
    static void Adopt(Behaviour* candidate) {
        if (_instance)
            return;
        _instance = candidate;
        Application::OnQuit.Subscribe(candidate, [] {
            _instance = nullptr;
            _destroyed = true;
        });
    }

    static inline Handle<Behaviour> _instance;
    static inline bool _destroyed = false;
};

template <class T>
using SerializedSingleton = FakeSingleton<T>;

/// A behaviour of which the process has one, which survives every scene change.
template <class T>
class GlobalSingleton : public FakeSingleton<T> {
protected:
    void OnCreate() override {
        FakeSingleton<T>::OnCreate();
        if (this->IsInstance())
            this->GetNode().SetParent(&Scenes::Persistent());
    }
};

}
