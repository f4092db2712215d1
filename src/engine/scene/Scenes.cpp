/*
 * Owns the root of every scene and the queue of scenes still to come. Requests only join the
 * queue; AdvanceLoads takes its front one step further in each SceneChanges phase, and LoadNow
 * does the building. Unloading is always a take-down by Lifecycle followed by Forget, which drops
 * the root. The persistent root sits in the same list, but replacing loads pass over it.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/TemplateBuilder.h"

#include <deque>

namespace com::Ostavel {
namespace {

std::vector<std::unique_ptr<Node>> roots;
std::deque<std::shared_ptr<SceneLoad>> loads;
Handle<Node> active;
Handle<Node> persistent;

Node* OldestScene() {
    const auto found = std::ranges::find_if(roots, [](const auto& root) { return root.get() != persistent; });
    return found == roots.end() ? nullptr : found->get();
}

}

std::shared_ptr<const SceneLoad> Scenes::LoadReplacing(std::string name) {
    return Enqueue(std::move(name), true);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAdditive(std::string name) {
    return Enqueue(std::move(name), false);
}

std::shared_ptr<const SceneLoad> Scenes::Enqueue(std::string name, bool replaces) {
    const auto load = std::make_shared<SceneLoad>();
    load->_name = std::move(name);
    load->_replaces = replaces;
    return loads.emplace_back(load);
}

Node& Scenes::LoadNow(std::string_view name) {
    // The template is built before the list grows, so one that fails leaves no root behind. The
    // root is listed before it is activated, so hooks can already find it through All.
    Node& scene = *roots.emplace_back(TemplateBuilder::BuildRoot(Prefab::Named(name)));
    TemplateBuilder::Activate(scene);
    return scene;
}

// One step a frame, so that the loading picture is drawn between the steps.
void Scenes::AdvanceLoads() {
    if (loads.empty())
        return;
    // Taken off the queue before any work, so a load that throws is not tried again every frame.
    // The local pointer keeps it alive meanwhile.
    const std::shared_ptr<SceneLoad> load = loads.front();
    loads.pop_front();

    // An additive load goes from 0 to 0.5 by having its template composed, and returns to the
    // front to keep its turn; the next step builds it and sets 1. A replacing load goes from 0 to
    // 1 in a single step.
    if (!load->_replaces && load->_progress == 0) {
        Prefab::Named(load->_name).Source();
        load->_progress = 0.5f;
        loads.push_front(load);
        return;
    }
    if (load->_replaces) {
        // Asks afresh each time round, since taking a scene down may change the list.
        while (Node* scene = OldestScene())
            UnloadNow(*scene);
    }
    load->_scene = &LoadNow(load->_name);
    load->_progress = 1;
}

Node& Scenes::Active() {
    Node* scene = active ? active.Get() : OldestScene();
    return scene ? *scene : Persistent();
}

void Scenes::SetActive(Node& scene) {
    active = &scene;
}

Node& Scenes::Persistent() {
    if (!persistent) {
        persistent = roots.emplace_back(std::make_unique<Node>("Persistent")).get();
        Lifecycle::Refresh(*persistent);
    }
    return *persistent;
}

const std::vector<std::unique_ptr<Node>>& Scenes::All() {
    return roots;
}

void Scenes::Install() {
    Application::On(FramePhase::SceneChanges).Subscribe(nullptr, AdvanceLoads);
}

void Scenes::UnloadAll() {
    loads.clear();
    // The persistent root goes last, once no other scene is left.
    while (!roots.empty())
        UnloadNow(OldestScene() ? *OldestScene() : *roots.front());
}

void Scenes::UnloadNow(Node& scene) {
    Lifecycle::TakeDown(scene);
    Forget(scene);
}

void Scenes::Forget(Node& scene) {
    const auto place = std::ranges::find(roots, &scene, &std::unique_ptr<Node>::get);
    // The scene must be in the list. Its owner is moved out first, so that the node is destroyed
    // only after the erase, when the list is consistent again for whatever the destructor reaches.
    const auto freedAfterErase = std::move(*place);
    roots.erase(place);
}

}
