/*
 * Makes a named item from the template on a press and keeps it in go, so that the later click can
 * clear the UI flag and destroy it.
 */
#include "game/farm/MoveItemPlan.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/core/UiControl.hpp"

namespace game {

void MoveItemPlan::OnPressUI(const std::string& name) {
    engine::GameObject* item = engine().templates().instantiate(kTemplate);
    if (item == nullptr) return;
    item->setName(name);
    go = item;
}

void MoveItemPlan::OnClickUI() {
    if (UiControl* ui = UiControl::Instance()) ui->isCheckUI = false;
    if (engine::GameObject* item = go.get()) item->destroy();
}

}  // namespace game
