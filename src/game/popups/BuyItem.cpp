#include "game/popups/BuyItem.hpp"

#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/common/BaseScene.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "game/shop/CarriedCopy.hpp"

namespace game {
namespace {

// Trees and decorations have no limit: counts that never stop them.
constexpr int32_t kUnlimitedOwned = 2;
constexpr int32_t kUnlimitedAllowed = 3;
// A refused card swings this far to each side, this many times, dying away.
constexpr float kShakeWidth = 9.0F;
constexpr float kShakeSwings = 3.0F;

}  // namespace

void BuyItem::start() {
    parent = gameObject().getComponentInParent<engine::ScrollList>();
}

void BuyItem::Busy(bool busy) {
    if (uiControl != nullptr) uiControl->isCheckUI = busy;
}

void BuyItem::onPointerDown(const engine::PointerEvent& /*e*/) {
    Busy(true);
    pressed_ = true;
    tried_ = false;
    dragged_ = false;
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

void BuyItem::onPointerClick(const engine::PointerEvent& /*e*/) {
    if (dragged_) return;
    if (const std::string why = Refusal(); !why.empty()) Refuse(why);
}

void BuyItem::onDrag(const engine::PointerEvent& e) {
    dragged_ = true;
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

std::string BuyItem::Refusal() const {
    const ShopEntry* entry = ShopCatalogue::Find(objectName());
    if (entry == nullptr || buy == nullptr) return {};
    // A locked button sells nothing, trees included, though they have no limit to stop them.
    if (PopupShop::Locked(gameObject()))
        return Helper::Format("shop_unlocks_at", {{"level", std::to_string(entry->offer.unlockLevel)}});
    if (!buy->MayOwnMore(*entry)) {
        const int32_t level = game != nullptr ? game->level : 0;
        const int32_t more = LevelRewards::NextRaise({entry->group(), entry->offer.limit}, level);
        if (more > 0) return Helper::Format("shop_sold_out_until", {{"level", std::to_string(more)}});
        return Helper::GetText("shop_sold_out");
    }
    if (buy->SoldOut(objectName())) return Helper::GetText("shop_sold_out");
    return {};
}

void BuyItem::Refuse(const std::string& why) {
    if (BaseScene* scene = BaseScene::Instance()) scene->ShowNotifiSystem(why);
    Shake();
}

void BuyItem::Shake() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    if (!shaking_) restX_ = rect->anchoredPosition.x;
    shaking_ = true;
    engine::TweenManager& tweens = engine().tweens();
    tweens.killTarget(*this);
    const engine::Ref<engine::RectTransform> card(*rect);
    const float rest = restX_;
    tweens
        .value(*this, 0.0F, 1.0F, kShakeSeconds,
               [card, rest](float t) {
                   if (engine::RectTransform* r = card.get())
                       r->anchoredPosition.x =
                           rest + kShakeWidth * (1.0F - t) *
                                      std::sin(t * kShakeSwings * 2.0F * std::numbers::pi_v<float>);
               })
        .setEase(engine::Ease::Linear)
        .onComplete([this, card, rest] {
            if (engine::RectTransform* r = card.get()) r->anchoredPosition.x = rest;
            shaking_ = false;
        });
}

void BuyItem::DeterminedObject() {
    const ShopEntry* entry = ShopCatalogue::Find(objectName());
    if (entry == nullptr || buy == nullptr) return;
    if (const std::string why = Refusal(); !why.empty()) {
        Refuse(why);
        return;
    }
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
    // The copy pays through the shop's manager when it is put down.
    if (auto* carried = copy->getComponent<CarriedCopy>()) carried->Carry(buy, uiControl);
    copy_ = copy;
    if (uiControl != nullptr) uiControl->MoveDownTabBar();
}

}  // namespace game
