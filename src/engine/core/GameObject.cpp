/*
 * Keeps the object tree and the activity that follows from it. An object is listed either with its
 * parent or among its scene's roots, and setParent moves it between those lists. Activity is
 * cached per object and flows from parent to children, with the engine told about each component
 * on the way. Changes of place wake the components that do not update every frame, and destruction
 * is handed to the engine as a request.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, uint64_t serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return scene_->engine();
}

void GameObject::attach(std::unique_ptr<Component> component, bool perFrame) {
    component->object_ = this;
    component->engine_ = &engine();
    component->updates_ = perFrame;
    // A component added after the object's destroy was requested is doomed from the start, like
    // the object.
    component->doomed_ = destroyRequested_;
    component->serial_ = engine().nextSerial();
    // Counts the components that placeChanged has to wake. The rate is read once here, which is
    // why a component sets it in its constructor.
    if (perFrame && component->updateRate() != UpdateRate::EveryFrame) ++sleepers_;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Comes last, so the engine sees a component with its object, serial and flags set and already
    // owned by the object.
    engine().componentAttached(ref);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshHierarchyActivity();
}

void GameObject::refreshHierarchyActivity() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children. A child
    // that is itself active under an inactive parent comes out inactive.
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // With no change here nothing below can change either, so the whole subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may create or destroy components while they are told; walk a snapshot.
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& c : components_)
        snapshot.push_back(c.get());
    for (Component* c : snapshot)
        engine().refreshLive(*c);
    // Hooks run by the refresh may add, remove or reorder children, which would invalidate a walk
    // over the live list.
    const std::vector<GameObject*> kids = children_;
    for (GameObject* child : kids)
        child->refreshHierarchyActivity();
}

void GameObject::placeChanged() {
    // Spares the walk over the components on every move of an object that has none to wake.
    if (sleepers_ == 0) return;
    for (const auto& c : components_) {
        if (c->updateRate() != UpdateRate::EveryFrame) c->wake();
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    // Hanging an object under its own descendant would close a loop, and the walks up and down the
    // tree would never end.
    if (parent != nullptr && parent->isDescendantOf(*this)) return;
    // The world place is read before the links change, since afterwards it would be worked out
    // from the new parent.
    const Vec3 world = transform_.position();
    const float worldRotation = transform_.rotation();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else {
        scene_->removeRoot(*this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        scene_->addRoot(*this);
    }
    transform_.changed();
    placeChanged();
    if (keepWorldPosition) {
        transform_.setPosition(world);
        transform_.setRotation(worldRotation);
    }
    // Activity is refreshed once the links and place are final, so hooks that run here see the
    // object where it now belongs.
    refreshHierarchyActivity();
}

size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<size_t>(it - siblings.begin());
}

void GameObject::setSiblingIndex(size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    std::erase(siblings, this);
    // The index counts positions after the removal, and the clamp keeps the insertion inside the
    // list. Moving A in A, B, C to index 5 leaves B, C, clamps to 2 and gives B, C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_) {
        // An object waiting for its destruction is still listed here, so it is passed over and a
        // live sibling of the same name can be found.
        if (c->name_ == name && !c->destroyRequested_) return c;
    }
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Each round takes one name off the path: "a/b" looks up "a" and leaves "b", which has no
        // slash, so it is taken whole and the loop ends. An empty path gives the object itself.
        at = at->findChild(path.substr(0, slash));
        if (at == nullptr) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

GameObject* GameObject::findInDescendants(std::string_view name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name && !c->destroyRequested_) return c;
        // Searches a child's whole subtree before the next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (GameObject* found = c->findInDescendants(name)) return found;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own descendant; setParent tests that case
    // separately.
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void GameObject::destroy() {
    engine().requestDestroy(*this);
}

}  // namespace engine
