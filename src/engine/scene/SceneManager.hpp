#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/SceneLoad.hpp"

namespace engine {

class Engine;
class Scene;

// The scenes the game can load, by name, and the one that is active.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    [[nodiscard]] bool hasScene(const std::string& name) const { return builders_.contains(name); }

    // Starts loading; the new scene replaces the active one at the end of this frame, with no wait of
    // its own (the window paints the new scene's pictures before it shows it).
    std::shared_ptr<const SceneLoad> loadAsync(const std::string& name);
    // Replaces the active scene now between frames (at start-up and in tests); asked for during a
    // frame, at the end of that frame, after its destroys.
    bool loadNow(const std::string& name);

    [[nodiscard]] Scene* active() const { return active_.get(); }
    [[nodiscard]] bool isLoading() const { return pending_ != nullptr || requested_.has_value(); }

    void endOfFrame();
    void unloadAll();
    void unload(Scene& scene);

  private:
    void replaceActive(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<SceneLoad> pending_;
    // A scene asked for during a frame, loaded at its end.
    std::optional<std::string> requested_;
};

}  // namespace engine
