/*
 * Keeps a scene's objects in two lists: `objects_` owns them all, while `roots_` merely points to
 * the top-level ones that searches start from. Creating, releasing and freeing objects must keep
 * both in step, or a search would follow a pointer to a freed object.
 */
#include "engine/scene/Scene.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace engine {
namespace {

// An inactive object hides its whole subtree unless inactive ones are included; one marked for
// destruction is passed over, but its children are still searched.
GameObject* findDepthFirst(std::span<GameObject* const> level, std::string_view name, bool includeInactive) {
    for (GameObject* o : level) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (o->name() == name && !o->destroyRequested()) return o;
        if (GameObject* found = findDepthFirst(o->children(), name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::~Scene() {
    // Children first, so no object outlives the parent that lists it.
    while (!objects_.empty())
        objects_.pop_back();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), engine_.nextSerial());
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    roots_.push_back(&ref);
    if (parent != nullptr) ref.setParent(parent);
    return ref;
}

GameObject* Scene::find(std::string_view name, bool includeInactive) const {
    return findDepthFirst(roots_, name, includeInactive);
}

GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != first || root->destroyRequested()) continue;
        if (slash == std::string_view::npos) return root;
        // For "Canvas/Shop/Close" the root "Canvas" is asked for "Shop/Close"; if that fails, the
        // next root of the same name is tried.
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::addRoot(GameObject& object) {
    roots_.push_back(&object);
}

void Scene::removeRoot(GameObject& object) {
    std::erase(roots_, &object);
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    // Ownership moves out first, as erasing the entry would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    removeRoot(object);
    return owned;
}

void Scene::releaseAll(const std::unordered_set<const GameObject*>& objects) {
    std::erase_if(roots_, [&](const GameObject* o) { return objects.contains(o); });
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return objects.contains(o.get()); });
}

// Leaves `roots_` untouched, so a top-level object also needs addRoot().
void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

}  // namespace engine
