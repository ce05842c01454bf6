/*
 * Makes object copies by running the builder registered for a path inside a chosen scene. The
 * overload with a position builds on the plain one and moves the finished copy.
 */
#include "engine/scene/TemplateRegistry.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"

namespace engine {

GameObject* TemplateRegistry::instantiate(std::string_view path, GameObject* parent) {
    const auto it = builders_.find(path);
    if (it == builders_.end()) {
        engine_.log().error("there is no template " + std::string(path));
        return nullptr;
    }
    // The parent's scene wins, then the active scene, then the persistent one when no scene is
    // active.
    Scene* scene = parent != nullptr ? &parent->scene() : engine_.scenes().active();
    if (scene == nullptr) scene = &engine_.persistentScene();
    const Engine::ConstructionScope scope(engine_);
    GameObject& copy = it->second(*scene);
    if (parent != nullptr) copy.setParent(parent);
    return &copy;
}

GameObject* TemplateRegistry::instantiate(std::string_view path, Vec3 worldPosition, GameObject* parent) {
    // This outer scope also covers the move, so it ends only after the copy is in position.
    const Engine::ConstructionScope scope(engine_);
    GameObject* copy = instantiate(path, parent);
    if (copy != nullptr) copy->transform().setPosition(worldPosition);
    return copy;
}

}  // namespace engine
