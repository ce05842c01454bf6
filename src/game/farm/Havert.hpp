#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The flying harvest icon: the picture of a harvested or collected item, named after it, that flies
// from where it was made to the silo or the barn in two seconds and is gone as it arrives.
class Havert final : public engine::Component {
  public:
    using Pictures = std::vector<std::string>;
    static constexpr double kFlightSeconds = 2.0;
    static constexpr const char* kSilo = "Nhaluongthuc";
    static constexpr const char* kBarn = "Nhathucpham";

    engine::Ref<engine::GameObject> storageFood;
    engine::Ref<engine::GameObject> storageItem;
    // In the order of FarmItems: the crops, the fruit trees' fruit, the animals' products, each
    // machine's products.
    Pictures foodPlant;
    Pictures fruits;
    Pictures animals;
    Pictures foodMill;
    Pictures foodSugar;
    Pictures foodDaily;
    Pictures foodBackery;
    Pictures foodLoom;
    Pictures foodPie;
    Pictures foodPopcorn;
    // Every machine product in the machine table's order, for the machines without a list of their own.
    Pictures goods;
    engine::Ref<engine::SpriteRenderer> spriteRender;

    // Picks the picture for the icon's name and starts its flight to its store; a name outside the
    // tables stays where it was made, as the template shows it.
    void ChangedItem();

    void awake() override;
    void start() override;

  private:
    struct Flight {
        const std::string* picture;
        engine::GameObject* store;
    };
    [[nodiscard]] Flight FlightOf(const std::string& name) const;
};

}  // namespace game
