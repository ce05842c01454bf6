#include "game/catalogue/FarmLayout.hpp"

#include <array>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ConstGame.hpp"

namespace game {
namespace {

engine::Vec2 grid(size_t index, engine::Vec2 origin, engine::Vec2 step, size_t columns) {
    return {origin.x + step.x * static_cast<float>(index % columns),
            origin.y + step.y * static_cast<float>(index / columns)};
}

// Plots: a block of six shown at the start, then the rest of its two rows, then a third row.
engine::Vec2 plotPlace(size_t index) {
    const auto at = [](size_t col, size_t row) {
        return engine::Vec2{5.2F + 1.75F * static_cast<float>(col), -4.3F - 1.6F * static_cast<float>(row)};
    };
    if (index < 6) return at(index % 3, index / 3);
    if (index < 14) return at(3 + (index - 6) % 4, (index - 6) / 4);
    return at((index - 14) % 7, 2 + (index - 14) / 7);
}

// The obstacles stand where the farm's land is still wild; any obstacle past these takes a free row.
engine::Vec2 obstaclePlace(size_t index) {
    static constexpr std::array<engine::Vec2, 20> kPlaces{{
        {-16.0F, -7.5F}, {17.0F, -9.0F},  {-22.0F, 8.0F},   {23.0F, 12.0F},  {-12.0F, -6.5F},
        {13.0F, -10.5F}, {-19.0F, 11.0F}, {19.0F, -3.0F},   {-6.0F, -10.0F}, {15.5F, 1.6F},
        {-24.0F, -2.0F}, {11.0F, 10.5F},  {-21.0F, -10.0F}, {0.5F, -9.0F},   {-25.0F, 4.0F},
        {25.0F, -7.0F},  {1.5F, -7.0F},   {9.5F, -9.6F},    {-14.0F, 10.0F}, {21.0F, 4.6F},
    }};
    if (index < kPlaces.size()) return kPlaces[index];
    return grid(index - kPlaces.size(), {-26.0F, -16.0F}, {2.6F, 0}, 20);
}

// Moves the draw order of the object and of all it holds, shown or not, by the same steps.
void shiftOrder(engine::GameObject& object, int steps) {
    for (auto* r : object.getComponents<engine::SpriteRenderer>())
        r->sortingOrder += steps;
    for (engine::GameObject* child : object.children())
        shiftOrder(*child, steps);
}

}  // namespace

engine::Vec2 FarmLayout::Place(PoolTable::Id pool, size_t index) {
    switch (pool) {
        case PoolTable::Id::Plots:
            return plotPlace(index);
        case PoolTable::Id::Pens: {
            const auto animals = AnimalKinds::All();
            return index < animals.size() ? animals[index].penPlace : engine::Vec2{};
        }
        case PoolTable::Id::Machines:
            return grid(index, {1.0F, 8.4F}, {3.2F, 2.8F}, 4);
        case PoolTable::Id::Trees:
            return grid(index, {14.0F, -13.5F}, {2.2F, -2.0F}, 5);
        case PoolTable::Id::Decorations:
            return grid(index, {-26.0F, 14.0F}, {1.5F, 1.5F}, 12);
        case PoolTable::Id::Obstacles:
            return obstaclePlace(index);
    }
    return {};
}

const std::vector<engine::Vec2>& FarmLayout::AnimalSlots(std::string_view pen) {
    // In the yard: three along the front fence, two against the back fence beside the shelter, none
    // before the shelter's wall; the fish about the pond, clear of its rim. The middle of the pen stays
    // free of the animals' touch areas, so the pen itself can be tapped there.
    static const std::vector<engine::Vec2> yard{
        {-1.1F, -0.3F}, {0.3F, 0.55F}, {1.08F, 0.55F}, {0.0F, -0.3F}, {1.1F, -0.3F}};
    static const std::vector<engine::Vec2> pond{
        {-0.8F, 0.0F}, {0.45F, 0.2F}, {0.9F, -0.15F}, {-0.3F, -0.35F}, {0.45F, -0.45F}};
    return pen == ConstGame::AO_CA ? pond : yard;
}

engine::Vec2 FarmLayout::AnimalSize(std::string_view pen) {
    return pen == ConstGame::AO_CA ? engine::Vec2{0.75F, 0.75F} : engine::Vec2{1.05F, 1.05F};
}

const std::vector<FarmLayout::Segment>& FarmLayout::Roads() {
    static const std::vector<Segment> roads{
        {{44.0F, 19.2F}, {20.48F, 6.75F}},      {{20.48F, 6.75F}, {3.83F, -1.91F}},
        {{3.83F, -1.91F}, {-0.51F, 0.0F}},      {{2.4F, -1.71F}, {2.06F, -2.83F}},
        {{2.06F, -2.83F}, {-15.39F, -11.676F}}, {{-15.39F, -11.676F}, {-30.0F, -19.2F}}};
    return roads;
}

const std::vector<engine::Vec2>& FarmLayout::Landmarks() {
    static const std::vector<engine::Vec2> landmarks = [] {
        std::vector<engine::Vec2> all{kBarn, kSilo, kOrderBoard, kShop, kMainHouse, kStation};
        for (size_t i = 0; i < PoolTable::kStartingPlots; ++i)
            all.push_back(plotPlace(i));
        for (const AnimalKind& a : AnimalKinds::All()) {
            if (!a.penOffer.sold()) all.push_back(a.penPlace);
        }
        return all;
    }();
    return landmarks;
}

int FarmLayout::OrderFor(float y, int lift) {
    return static_cast<int>(std::lround(-y * 10.0F)) + 400 + lift;
}

int FarmLayout::OrderOnFarm(float y, int lift) {
    return OrderFor(y + kFarmStart.y, lift);
}

float FarmLayout::HeightOnFarm(const engine::GameObject& object) {
    const engine::GameObject* farm = &object;
    while (farm->parent() != nullptr)
        farm = farm->parent();
    return object.transform().position().y - farm->transform().position().y;
}

void FarmLayout::Resort(engine::GameObject& object) {
    const auto* picture = object.getComponent<engine::SpriteRenderer>();
    if (picture == nullptr) return;
    const float foot = picture->size.y * 0.5F * object.transform().localScale().y;
    const int order = OrderOnFarm(HeightOnFarm(object) - foot);
    if (order != picture->sortingOrder) shiftOrder(object, order - picture->sortingOrder);
}

void FarmLayout::Lift(engine::GameObject& object) {
    const auto* picture = object.getComponent<engine::SpriteRenderer>();
    if (picture != nullptr && picture->sortingOrder < kLifted)
        shiftOrder(object, kLifted - picture->sortingOrder);
}

}  // namespace game
