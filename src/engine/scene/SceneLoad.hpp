#pragma once

#include <string>

namespace engine {

// A scene loading in the background: its progress runs from 0 to 1 and it is done once the new
// scene has replaced the old one.
class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }

  private:
    friend class SceneManager;

    std::string sceneName_;
    float progress_ = 0.0F;
    bool done_ = false;
};

}  // namespace engine
