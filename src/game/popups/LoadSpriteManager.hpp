#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/SpriteSheets.hpp"

namespace game {

// A cache of sprite sheets, kept across scenes.
class LoadSpriteManager final : public engine::Component {
  public:
    [[nodiscard]] static LoadSpriteManager* Instance() { return instance_.get(); }

    std::map<std::string, std::vector<engine::SpriteSheets::Entry>, std::less<>> dictionarySprite;

    void LoadSprite(std::string_view nameSpriteSheet);
    // The one sprite of the sheet named exactly `spriteName`; none, or more than one, is logged as an
    // error and gives "".
    [[nodiscard]] std::string getSpriteLoaded(std::string_view spriteName, std::string_view nameSpriteSheet);

    void awake() override;
    void start() override;

  private:
    static inline engine::Ref<LoadSpriteManager> instance_;
};

}  // namespace game
