#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class BreedManager;
class BuyItemManager;
class CropManager;
class GameManager;

// What the save's writer and reader both work on: the six pools' containers and the truck (set in
// the scene), and the managers whose counters they write and read.
struct FarmPools {
    engine::Ref<engine::GameObject> path;
    engine::Ref<engine::GameObject> barn;
    engine::Ref<engine::GameObject> machines;
    engine::Ref<engine::GameObject> fruittree;
    engine::Ref<engine::GameObject> trangtri;
    engine::Ref<engine::GameObject> objecthavoc;
    engine::Ref<engine::GameObject> car;
    GameManager* game = nullptr;
    BreedManager* breed = nullptr;
    CropManager* crop = nullptr;
    BuyItemManager* buy = nullptr;

    void TakeManagers();

    // Every child of a container with its index, the index the save uses.
    template <class Each>
    static void EachChild(const engine::Ref<engine::GameObject>& container, Each&& each) {
        engine::GameObject* c = container.get();
        if (c == nullptr) return;
        for (size_t n = 0; n < c->childCount(); ++n)
            each(*c->child(n), n);
    }
};

}  // namespace game
