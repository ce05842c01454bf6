#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Living.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Engine;
class Scene;

// An object of a scene: a name, a tag, an active flag, a place in the hierarchy, a transform and its
// components. Objects are created through a Scene (or from a template) and destroyed at the end of the
// frame in which destroy() is called.
class GameObject final : public Living {
  public:
    GameObject(Scene& scene, std::string name, uint64_t serial);
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] uint64_t serial() const { return serial_; }

    [[nodiscard]] Scene& scene() const { return *scene_; }
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    [[nodiscard]] GameObject* parent() const { return parent_; }
    // Re-parents the object at the end of the new parent's children; with keepWorldPosition the
    // object stays where it is in the world.
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    [[nodiscard]] std::span<GameObject* const> children() const { return children_; }
    [[nodiscard]] size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject* child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    [[nodiscard]] size_t siblingIndex() const;
    void setSiblingIndex(size_t index);

    // Direct child by name, or nullptr.
    [[nodiscard]] GameObject* findChild(std::string_view name) const;
    // A path of child names separated by '/', relative to this object ("panel/btnOk").
    [[nodiscard]] GameObject* find(std::string_view path) const;
    // First descendant with that name, depth first in child order.
    [[nodiscard]] GameObject* findInDescendants(std::string_view name) const;
    [[nodiscard]] bool isDescendantOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // Known from the class itself: whether update() is overridden anywhere between it and Component.
        constexpr bool perFrame = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), perFrame);
        return ref;
    }

    template <class T>
    [[nodiscard]] T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }

    // This object first, then its descendants depth first.
    template <class T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (const GameObject* c : children_) {
            if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] T* getComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* found = o->getComponent<T>()) return found;
        }
        return nullptr;
    }

    [[nodiscard]] std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Destroys the object and its descendants at the end of this frame.
    void destroy();
    [[nodiscard]] bool destroyRequested() const { return destroyRequested_; }

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;

    void attach(std::unique_ptr<Component> component, bool perFrame);
    // Its own place, turn, size or parent was set: the components that sleep between updates may
    // follow it, so they are woken (a moved parent wakes none of its children's).
    void placeChanged();
    void refreshHierarchyActivity();

    Scene* scene_;
    std::string name_;
    std::string tag_;
    uint64_t serial_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Components with an update that is not run every frame.
    size_t sleepers_ = 0;
};

}  // namespace engine
