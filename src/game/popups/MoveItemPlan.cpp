#include "game/popups/MoveItemPlan.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/farm/UiControl.hpp"

namespace game {

void MoveItemPlan::OnPressUI(const std::string& name) {
    // Made under the finger: made anywhere else, it would touch whatever lies there (at the world's
    // origin, the middle of the screen) before it first follows the finger.
    const engine::Camera* camera = engine().mainCamera();
    const engine::Vec2 finger =
        camera != nullptr ? camera->screenToWorld(engine().input().pointerPosition(), engine().screen())
                          : engine::Vec2{};
    engine::GameObject* item = engine().templates().instantiate(kTemplate, engine::Vec3(finger, 0.0F));
    if (item == nullptr) return;
    item->setName(name);
    go = item;
}

void MoveItemPlan::OnClickUI() {
    if (uiControl != nullptr) uiControl->isCheckUI = false;
    if (engine::GameObject* item = go.get()) item->destroy();
}

}  // namespace game
