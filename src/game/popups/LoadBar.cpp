/*
 * Writes the share, unclamped, as the bar's x scale; null is skipped.
 */
#include "game/popups/LoadBar.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void LoadBar::Show(engine::GameObject* bar, float share) {
    if (bar != nullptr) bar->transform().setLocalScale({share, 1.0F, 1.0F});
}

}  // namespace game
