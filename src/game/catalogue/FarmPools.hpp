#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// The six pools' containers and the truck, as the scene sets them: what the save's writer and reader
// walk.
struct FarmPools {
    engine::Ref<engine::GameObject> path;
    engine::Ref<engine::GameObject> barn;
    engine::Ref<engine::GameObject> machines;
    engine::Ref<engine::GameObject> fruittree;
    engine::Ref<engine::GameObject> trangtri;
    engine::Ref<engine::GameObject> objecthavoc;
    engine::Ref<engine::GameObject> car;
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
