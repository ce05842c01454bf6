#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

class Engine;

// The objects of one loaded scene. A scene owns its objects; destroying the scene destroys them.
class Scene {
  public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Engine& engine() const { return engine_; }

    // A new object, active, at the end of the parent's children (or of the roots).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    [[nodiscard]] std::span<GameObject* const> roots() const { return roots_; }
    [[nodiscard]] size_t objectCount() const { return objects_.size(); }

    // First object with that name, depth first over the roots in order; by default active ones only.
    [[nodiscard]] GameObject* find(std::string_view name, bool includeInactive = false) const;
    // A path from a root: "Canvas/PopupShop/btnClose".
    [[nodiscard]] GameObject* findPath(std::string_view path) const;

    template <class T>
    [[nodiscard]] T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (o->destroyRequested()) continue;
            if (T* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (o->destroyRequested()) continue;
            for (T* c : o->getComponents<T>())
                found.push_back(c);
        }
        return found;
    }

  private:
    friend class Engine;
    friend class GameObject;

    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    std::unique_ptr<GameObject> release(GameObject& object);
    // Frees the objects of the set that this scene owns.
    void releaseAll(const std::unordered_set<const GameObject*>& objects);
    void adopt(std::unique_ptr<GameObject> object);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
