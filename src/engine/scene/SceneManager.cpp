/*
 * Holds the scene builders by name and swaps the active scene for a newly built one. A load asked
 * for during a frame is only noted, and endOfFrame carries it out, so game code does not lose its
 * scene while it runs. If both kinds of request are waiting, the loadNow one is built first and
 * the loadAsync one then replaces it.
 */
#include "engine/scene/SceneManager.hpp"

#include <vector>

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/services/Log.hpp"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(const std::string& name) {
    if (!hasScene(name)) {
        engine_.log().error("there is no scene named " + name);
        return nullptr;
    }
    // Asking again for the same scene shares the load already waiting; another name takes its
    // place, and the earlier handle then stays not done.
    if (pending_ != nullptr && pending_->sceneName() == name) return pending_;
    pending_ = std::make_shared<SceneLoad>(name);
    return pending_;
}

bool SceneManager::loadNow(const std::string& name) {
    if (!hasScene(name)) {
        engine_.log().error("there is no scene named " + name);
        return false;
    }
    // During a frame the scene being walked is not freed under the walk: it goes at the frame's end.
    if (engine_.inFrame()) {
        requested_ = name;
        return true;
    }
    replaceActive(name);
    return true;
}

void SceneManager::endOfFrame() {
    if (requested_) {
        // The request is cleared before the builder runs, so a request made by the builder is
        // kept.
        const std::string name = std::move(*requested_);
        requested_.reset();
        replaceActive(name);
    }
    if (pending_ == nullptr) return;
    const std::shared_ptr<SceneLoad> load = std::move(pending_);
    replaceActive(load->sceneName());
    load->progress_ = 1.0F;
    load->done_ = true;
}

void SceneManager::replaceActive(const std::string& name) {
    if (active_ != nullptr) {
        unload(*active_);
        active_.reset();
    }
    engine_.log().info("scene " + name + " loads");
    // Set before the builder runs, so active() already gives the new scene to code the builder
    // calls.
    active_ = std::make_unique<Scene>(engine_, name);
    const Engine::ConstructionScope scope(engine_);
    builders_.at(name)(*active_);
}

void SceneManager::unload(Scene& scene) {
    // Walks a copy, so changes to the scene's own root list cannot upset the loop.
    const std::vector<GameObject*> roots(scene.roots().begin(), scene.roots().end());
    for (GameObject* root : roots)
        engine_.requestDestroy(*root);
    engine_.runDestroys();
}

void SceneManager::unloadAll() {
    if (active_ == nullptr) return;
    unload(*active_);
    active_.reset();
}

}  // namespace engine
