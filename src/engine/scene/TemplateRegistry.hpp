#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vec3.hpp"

namespace engine {

class Engine;
class GameObject;
class Scene;

// Object templates by resource path ("Item/Item", "Havoc/Saw"): a builder makes a fresh copy.
class TemplateRegistry {
  public:
    // The builder creates the copy's root object in the scene and returns it.
    using Builder = std::function<GameObject&(Scene&)>;

    explicit TemplateRegistry(Engine& engine) : engine_(engine) {}

    void registerTemplate(std::string path, Builder builder) {
        builders_[std::move(path)] = std::move(builder);
    }
    [[nodiscard]] bool has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

    // A new copy under `parent` (or at the root of the active scene), at world point `position`;
    // nullptr, with a logged error, when no template has that path.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view path, Vec3 worldPosition, GameObject* parent = nullptr);

  private:
    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
