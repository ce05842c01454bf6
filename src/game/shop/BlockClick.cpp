/*
 * Raises and lowers the shared busy flag by alternating presses, and lowers it on any pointer
 * release; while ui is null only the count changes.
 */
#include "game/shop/BlockClick.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

void BlockClick::OnPress() {
    ++count;
    if (ui == nullptr) return;
    if (count == 1) {
        ui->isCheckUI = true;
    } else {
        count = 0;
        ui->isCheckUI = false;
    }
}

void BlockClick::update() {
    if (ui != nullptr && engine().input().pointerUp()) ui->isCheckUI = false;
}

}  // namespace game
