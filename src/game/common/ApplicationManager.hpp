#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Writes the application's life to the log: its start, each pause and resume, its end.
class ApplicationManager final : public engine::Component {
  public:
    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

}  // namespace game
