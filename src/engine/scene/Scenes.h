#pragma once

#include "engine/scene/Node.h"

namespace com::Ostavel {

class Prefab;

/// A scene on its way in.
class SceneLoad {
public:
    /// From 0 to 1.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }
    /// The root of the very copy that this load made: null before it is done, and after that copy is unloaded.
    Node* Scene() const { return _scene; }

private:
    friend class Scenes;

    std::string _name;
    bool _replaces = false;
    float _progress = 0;
    Handle<Node> _scene;
};

/// The loaded scenes. A scene is a template whose root has no parent, and that root stands for it.
/// Loads finish in the order they were asked for.
class Scenes {
public:
    /// Unloads every scene once this frame is over, and makes this one the active scene.
    static std::shared_ptr<const SceneLoad> LoadReplacing(std::string name);
    /// Adds a scene over the next frames.
    static std::shared_ptr<const SceneLoad> LoadAdditive(std::string name);
    /// Adds a scene inside this call: for the first scene, and for tests.
    static Node& LoadNow(std::string_view name);
    /// At the end of the frame; a Handle to the root tells when it is gone.
    static void Unload(Node& scene) { scene.Destroy(); }

    /// Where nodes without a parent go. Falls back on the oldest loaded scene, then on Persistent.
    static Node& Active();
    static void SetActive(Node& scene);
    /// A root that no scene change unloads.
    static Node& Persistent();
    /// Every root, oldest first.
    static const std::vector<std::unique_ptr<Node>>& All();

    /// The first component of that class in any scene, inactive ones included.
    template <class T>
    static T* Find() {
        for (const auto& scene : All()) {
            if (T* found = scene->GetInChildren<T>())
                return found;
        }
        return nullptr;
    }

    // For the engine.
    static void Install();
    static void UnloadAll();

private:
    friend class Lifecycle;

    static std::shared_ptr<const SceneLoad> Enqueue(std::string name, bool replaces);
    static void AdvanceLoads();
    static void UnloadNow(Node& scene);
    static void Forget(Node& scene);
};

}
