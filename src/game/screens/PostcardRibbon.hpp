#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/time/DateTime.hpp"

namespace engine {
class Engine;
}

namespace game {

// The ribbon across the foot of a postcard of the farm: the farm's name, its level and the day, in the
// player's language.
class PostcardRibbon {
  public:
    // The ribbon's colour, a deep barn red.
    static constexpr engine::Color kColour{0.62F, 0.16F, 0.14F, 0.92F};

    // The ribbon for a screen of the engine's size, as interface drawn over everything.
    [[nodiscard]] static std::vector<engine::DrawItem> Draw(engine::Engine& engine);
    // Where the ribbon lies on a screen of that size.
    [[nodiscard]] static engine::Rect Band(int width, int height);
    // The day as the player's language writes a date.
    [[nodiscard]] static std::string DayText(const engine::DateTime& day);

  private:
    [[nodiscard]] static engine::DrawItem Label(const engine::Rect& band, const std::string& text,
                                                engine::TextAlign align);
};

}  // namespace game
