#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "support/GameHarness.hpp"

namespace bench_support {

// The containers of the farm's pools, as the save names them.
inline constexpr const char* kPools[] = {"Farm/Dat",       "Farm/Chuong",   "Farm/MayMoc",
                                         "Farm/FruitTree", "Farm/TrangTri", "Farm/ObjectHome"};

// A new farm grown full: every pool child shown, every pen with all its animals, every machine and
// tree with whatever it holds, and every plot sown (the crops in turn).
class FullFarm {
  public:
    explicit FullFarm(const std::string& name, const char* clock = "2026-12-24 10:00:00", uint64_t seed = 0)
        : game_(name, clock, seed) {
        game_.newFarm();
        for (const char* pool : kPools) {
            for (engine::GameObject* child : game_.scene().findPath(pool)->children())
                show(*child);
        }
        game_.frames(1);
    }

    testing_support::GameHarness& game() { return game_; }

  private:
    void show(engine::GameObject& child) {
        child.setActive(true);
        if (auto* plot = child.getComponent<game::Dat>()) {
            sow(*plot);
            return;
        }
        for (engine::GameObject* inner : child.children())
            inner->setActive(true);
    }

    void sow(game::Dat& plot) {
        std::vector<std::string> crops;
        for (const engine::GameObject* inner : plot.gameObject().children()) {
            if (inner->getComponent<game::FoodPlant>() != nullptr) crops.push_back(inner->name());
        }
        if (!crops.empty()) plot.TrongCay(crops[sown_++ % crops.size()]);
    }

    testing_support::GameHarness game_;
    size_t sown_ = 0;
};

}  // namespace bench_support
