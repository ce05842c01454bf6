#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/math/Vec2.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/UiControl.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/popups/Plan.hpp"
#include "support/GameHarness.hpp"

namespace testing_support {

// A new farm past its level-1 reward, with the managers of farm production at hand and the pointer
// driven as a play script drives it (a press, moves of several frames a leg, a release).
class FarmFixture {
  public:
    static constexpr int kFramesPerLeg = 8;

    explicit FarmFixture(const std::string& name) : h(name) {
        h.newFarm();
        plan = game::Plan::Instance();
        silo = game::CropManager::Instance();
        progress = game::GameManager::Instance();
        ui = game::UiControl::Instance();
    }

    [[nodiscard]] game::Dat& plot(size_t index) {
        engine::GameObject* pool = game::FarmObjects::Pool(h.engine(), game::FarmObjects::PoolKind::Plots);
        return *pool->child(index)->getComponent<game::Dat>();
    }
    [[nodiscard]] game::FoodPlant& crop(size_t plotIndex, const std::string& name) {
        return *plot(plotIndex).gameObject().findChild(name)->getComponent<game::FoodPlant>();
    }

    // Where a target lies on the screen; fails the test when it cannot be used.
    [[nodiscard]] engine::Vec2 at(const std::string& target) {
        const auto place = h.inspection().resolve(target);
        EXPECT_TRUE(place.screen.has_value()) << place.problem;
        return place.screen.value_or(engine::Vec2{});
    }

    void press(const std::string& target) {
        pointer_ = at(target);
        input().pointerMoved(pointer_);
        input().pointerPressed(pointer_);
        h.frames(1);
    }
    void moveTo(const std::string& target) {
        const engine::Vec2 from = pointer_;
        const engine::Vec2 to = at(target);
        for (int step = 1; step <= kFramesPerLeg; ++step) {
            pointer_ = engine::Vec2::lerp(from, to, static_cast<float>(step) / kFramesPerLeg);
            input().pointerMoved(pointer_);
            h.frames(1);
        }
    }
    void release() {
        input().pointerReleased(pointer_);
        h.frames(1);
    }
    void drag(std::initializer_list<std::string> targets) {
        auto it = targets.begin();
        press(*it);
        for (++it; it != targets.end(); ++it)
            moveTo(*it);
        release();
    }
    // The wall clock at a time of the farm's first day.
    void clockAt(const char* time) {
        h.clock().set(*engine::DateTime::parse(std::string("2026-12-24 ") + time));
    }

    GameHarness h;
    game::Plan* plan = nullptr;
    game::CropManager* silo = nullptr;
    game::GameManager* progress = nullptr;
    game::UiControl* ui = nullptr;

  private:
    engine::Input& input() { return h.engine().input(); }
    engine::Vec2 pointer_{};
};

}  // namespace testing_support
