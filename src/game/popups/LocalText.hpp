#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace game {

// A text of the interface that reads its words from the text service by key, and reads them again
// when the player picks another language, so the screen in front of them changes at once.
class LocalText final : public engine::Component {
  public:
    std::string key;

    // Sets the text's words from its key and keeps the key on it.
    static void Set(engine::Text& text, std::string key);
    // Every local text of the active scene and of the one kept across scenes, shown or hidden, reads
    // its words again.
    static void RefreshAll(engine::Engine& engine);

    void Refresh();
};

}  // namespace game
