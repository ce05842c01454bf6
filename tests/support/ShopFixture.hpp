#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/screens/GameScene.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "support/FarmFixture.hpp"

namespace testing_support {

// A farm past its first reward with gold to spend and the shop at hand; the pointer moves as a
// finger does, as slowly as a purchase needs.
class ShopFixture : public FarmFixture {
  public:
    explicit ShopFixture(const std::string& name, int level = 2, int gold = 5000) : FarmFixture(name) {
        buy = game::BuyItemManager::Instance();
        progress->level = level;
        progress->gold = gold;
    }

    [[nodiscard]] game::PopupShop& shop() const {
        return *dynamic_cast<game::PopupShop*>(game::GameScene::Instance()->popupShop.get());
    }
    [[nodiscard]] engine::GameObject& child(game::FarmObjects::PoolKind pool, size_t index) {
        return *game::FarmObjects::Pool(h.engine(), pool)->child(index);
    }
    void allow(std::string_view kind, int allowed) {
        const game::ShopEntry* entry = game::ShopCatalogue::Find(kind);
        buy->Max({entry->group(), entry->offer.limit}) = allowed;
    }
    [[nodiscard]] int owned(std::string_view kind) {
        const game::ShopEntry* entry = game::ShopCatalogue::Find(kind);
        return buy->Number({entry->group(), entry->offer.limit});
    }

    // Opens the shop on a tab (its tab button's name, "btnAnimal").
    void openShop(const std::string& tab = "btnChuong") {
        if (!shop().gameObject().activeInHierarchy()) {
            ASSERT_TRUE(h.tap("ui:btnShop"));
        }
        ASSERT_TRUE(h.tap("ui:PopupShop/" + tab));
    }
    // Presses a target and moves to another over `frames` frames, without letting go.
    void slowMove(const std::string& from, const std::string& to, int frames) {
        press(from);
        pointer = at(from);
        moveOn(to, frames);
    }
    // Goes on moving the held pointer to a target over `frames` frames.
    void moveOn(const std::string& to, int frames) {
        const engine::Vec2 start = pointer;
        const engine::Vec2 end = at(to);
        for (int step = 1; step <= frames; ++step) {
            pointer = engine::Vec2::lerp(start, end, static_cast<float>(step) / static_cast<float>(frames));
            h.engine().input().pointerMoved(pointer);
            h.frames(1);
        }
    }
    void letGo() {
        h.engine().input().pointerReleased(pointer);
        h.frames(1);
    }
    // A card held past its delay and dragged to a target, where it is let go.
    void purchase(const std::string& kind, const std::string& to, const std::string& tab) {
        openShop(tab);
        slowMove("ui:PopupShop/" + kind, to, 40);
        letGo();
    }

    game::BuyItemManager* buy = nullptr;
    engine::Vec2 pointer{};
};

}  // namespace testing_support
