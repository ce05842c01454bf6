#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// The dragged item: an entry pulled out of the action panel that follows the finger. Its trigger
// area acts on every farm object it enters, which knows it by its name; releasing the finger ends it.
class Item final : public engine::Component {
  public:
    using Pictures = std::vector<std::string>;

    // In the order of FarmItems: the crops, the feeds, each machine's products, the tools.
    Pictures foodPlant;
    std::string cut;
    std::string thuhoach;
    Pictures animals;
    Pictures foodSugar;
    Pictures foodDaily;
    Pictures foodBackery;
    Pictures foodLoom;
    Pictures foodPie;
    Pictures foodPopcorn;
    // Every machine product in the machine table's order, for the machines without a list of their own.
    Pictures goods;
    // Saw, Poleax, Shovel, and one picture for both Gunpowder and Firework.
    Pictures foodObject;
    engine::Ref<engine::SpriteRenderer> spriteRender;
    bool state = false;

    // Picks the picture for the item's name; a name outside the tables keeps the template's picture.
    void ChangedItem();
    // The picture for `name`, or nullptr.
    [[nodiscard]] const std::string* PictureOf(const std::string& name) const;

    void start() override;
    void update() override;

  private:
    void FollowFinger();
};

}  // namespace game
