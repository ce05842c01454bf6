#pragma once

#include "game/catalogue/PoolTable.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Finds the farm screen's well-known objects in the running scene.
class FarmObjects {
  public:
    using PoolKind = PoolTable::Id;

    static constexpr const char* kTruck = "Farm/Car";
    static constexpr const char* kBarn = "Farm/Nhathucpham";
    static constexpr const char* kSilo = "Farm/Nhaluongthuc";
    static constexpr const char* kOrderBoard = "Farm/OrderBoard";
    static constexpr const char* kShop = "Farm/Shop";

    [[nodiscard]] static engine::GameObject* Find(engine::Engine& engine, const char* path);
    [[nodiscard]] static engine::GameObject* Pool(engine::Engine& engine, PoolKind kind);
};

}  // namespace game
