#include "game/popups/BuyItem.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/ScrollList.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

// Trees and decorations have no limit: counts that never stop them.
constexpr int32_t kUnlimitedOwned = 2;
constexpr int32_t kUnlimitedAllowed = 3;

}  // namespace

void BuyItem::start() {
    TakeReferences();
    parent = gameObject().getComponentInParent<engine::ScrollList>();
}

void BuyItem::TakeReferences() {
    if (uiControl == nullptr) uiControl = UiControl::Instance();
    if (game == nullptr) game = GameManager::Instance();
    if (buy == nullptr) buy = BuyItemManager::Instance();
    if (plan == nullptr) plan = Plan::Instance();
}

void BuyItem::Busy(bool busy) {
    if (uiControl != nullptr) uiControl->isCheckUI = busy;
}

void BuyItem::onPointerDown(const engine::PointerEvent& /*e*/) {
    TakeReferences();
    Busy(true);
    pressed_ = true;
    tried_ = false;
    copy_.reset();
    // Every press counts its own delay: a drag that starts on this button later scrolls first too.
    one_click = false;
}

void BuyItem::onPointerUp(const engine::PointerEvent& /*e*/) {
    pressed_ = false;
    Busy(false);
}

void BuyItem::onDisable() {
    // The shop closed under the finger (the gold popup opened instead): the release will not come here.
    // A carried copy keeps the farm busy until it is put down.
    if (pressed_ && !copy_) Busy(false);
    pressed_ = false;
}

void BuyItem::onDrag(const engine::PointerEvent& e) {
    const auto now = static_cast<float>(engine().time().time());
    if (!one_click) {
        timer_for_double_click = now;
        one_click = true;
    }
    if (pressed_ && !tried_ && now - timer_for_double_click > delay) {
        tried_ = true;
        PathString();
        DeterminedObject();
    }
    if (engine::ScrollList* list = parent.get(); list != nullptr && gameObject().activeInHierarchy())
        list->onDrag(e);
}

const std::string& BuyItem::PathString() {
    if (const std::string_view folder = ShopCatalogue::FolderOfTag(gameObject().tag()); !folder.empty())
        path = std::string(folder);
    return path;
}

void BuyItem::DeterminedObject() {
    const ShopEntry* entry = ShopCatalogue::Find(objectName());
    if (entry == nullptr || buy == nullptr) return;
    // A locked button sells nothing, trees included, though they have no limit to stop them.
    if (PopupShop::Locked(gameObject())) return;
    if (entry->group() == ShopGroup::None) {
        BuyObject(objectName(), kUnlimitedOwned, kUnlimitedAllowed, entry->offer.price);
        return;
    }
    const ShopLimit limit{entry->group(), entry->offer.limit};
    BuyObject(objectName(), buy->Number(limit), buy->Max(limit), entry->offer.price);
}

void BuyItem::BuyObject(std::string_view nameObject, int32_t nNumber, int32_t mNumber, int32_t price) {
    const std::string name(nameObject);
    engine().log().info("Mua vat pham " + name);
    if (nNumber >= mNumber) return;
    if (buy != nullptr && buy->SoldOut(name)) return;
    if (game == nullptr || game->gold < price) {
        if (uiControl != nullptr) uiControl->MoveDownTabBar();
        if (buy != nullptr) buy->ShowPanelBuyGold();
        return;
    }
    // Nothing is paid or counted yet: the copy pays when it is put down, and a refused drop costs nothing.
    engine().log().info("path = " + path + name);
    const engine::Camera* camera = engine().mainCamera();
    const engine::Vec2 finger =
        camera != nullptr ? camera->screenToWorld(engine().input().pointerPosition(), engine().screen())
                          : engine::Vec2{};
    engine::GameObject* copy = engine().templates().instantiate(path + name, engine::Vec3(finger, 0.0F));
    if (copy == nullptr) return;
    copy->setName(name);
    copy_ = copy;
    if (uiControl != nullptr) uiControl->MoveDownTabBar();
}

}  // namespace game
