/*
 * Works out a pool child's look by layering tables: the pool's row gives the size, tag and picture
 * ending, and an obstacle's or pen's own row replaces the size.
 */
#include "game/scenes/PoolLooks.hpp"

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/catalogue/PoolTable.hpp"

namespace game {

PoolLooks::Look PoolLooks::Of(std::string_view kind) {
    const PoolTable::Row* pool = PoolTable::OfKind(kind);
    // A kind without a pool uses its bare name as the picture, with no tag.
    if (pool == nullptr) return {std::string(kind), {1.2F, 1.2F}, {}};
    engine::Vec2 size = pool->size;
    if (const ObstacleKind* obstacle = ObstacleKinds::Find(kind)) size = obstacle->size;
    if (const AnimalKind* animal = AnimalKinds::OfPen(kind)) size = animal->penSize;
    return {std::string(kind) + std::string(pool->firstPicture), size, pool->tag};
}

std::string_view PoolLooks::AnimalOf(std::string_view pen) {
    const AnimalKind* kind = AnimalKinds::OfPen(pen);
    // An empty view means that the kind is not a pen.
    return kind != nullptr ? kind->animal : std::string_view();
}

}  // namespace game
