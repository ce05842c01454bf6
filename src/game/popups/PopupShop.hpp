#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/popups/DialogHandler.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BuyItemManager;
class GameManager;
class UiControl;

// The shop: five tabs (plots and pens, animals, machines, trees, decorations), one scrolling page a
// tab and one item button a kind. The buttons of the first three tabs show what is owned against what
// is allowed; every button but the decorations' is locked until its level. An item button is bought by
// dragging it (BuyItem).
class PopupShop final : public DialogHandler {
  public:
    using SHOP_TYPE = ShopTab;

    [[nodiscard]] static PopupShop* Instance() { return instance_.get(); }

    engine::Ref<engine::Button> btnChuong;
    engine::Ref<engine::Button> btnAnimal;
    engine::Ref<engine::Button> btnMachine;
    engine::Ref<engine::Button> btnTree;
    engine::Ref<engine::Button> btnTrangTri;
    engine::Ref<engine::Button> btnQuit;
    // The five pages, by tab.
    std::array<engine::Ref<engine::GameObject>, 5> arrScrollView;
    // The item buttons of each tab, in the order of the catalogue (the limit arrays' order for the
    // first three).
    std::vector<engine::Ref<engine::GameObject>> buttonChuong;
    std::vector<engine::Ref<engine::GameObject>> buttonAnimal;
    std::vector<engine::Ref<engine::GameObject>> buttonMayMoc;
    std::vector<engine::Ref<engine::GameObject>> buttonTree;
    std::vector<engine::Ref<engine::GameObject>> buttonTrangTri;
    SHOP_TYPE shop_select = SHOP_TYPE::Chuong;
    engine::Color colorSelect = engine::Color::white();
    engine::Color colorNormal = engine::Color::white();
    engine::Vec2 scaleSelect{1.2F, 1.2F};
    engine::Vec2 scaleNormal{1.0F, 1.0F};
    BuyItemManager* buy = nullptr;
    GameManager* game = nullptr;
    UiControl* uiControl = nullptr;

    static constexpr const char* kNumber = "txtNumber";
    static constexpr const char* kHide = "Hide";
    static constexpr const char* kSoldOut = "SoldOut";

    void Open() override;
    void Close() override;
    void OnChuongClick();
    void OnAnimalClick();
    void OnMachineClick();
    void OnTreeClick() { Select(SHOP_TYPE::Tree); }
    void OnTrangTriClick() { Select(SHOP_TYPE::TrangTri); }
    void OnQuitClick() { Close(); }
    // Unlocks the buttons of every kind sold from `level` on; unlocking is never undone.
    void ItemBar(int32_t level);
    void ShowBarn() { ShowCounts(SHOP_TYPE::Chuong); }
    void ShowAnimal() { ShowCounts(SHOP_TYPE::Animal); }
    void ShowMachines() { ShowCounts(SHOP_TYPE::Machine); }
    void ShowPageShop(SHOP_TYPE type);
    void AllButtonSelect(bool isChuong, bool isAnimal, bool isMachine, bool isTree, bool isTrangTri);
    void ButtonSelect(engine::Button* btn, bool isSelect);
    static void Item(engine::GameObject* obj);
    static void ShowTree(engine::GameObject* obj);
    // Marks the unlocked buttons whose kind is at its allowance or has no hidden object left to place.
    void ShowSoldOut();

    [[nodiscard]] std::span<const engine::Ref<engine::GameObject>> Buttons(SHOP_TYPE tab) const;
    // The button of a kind, or nullptr.
    [[nodiscard]] engine::GameObject* ButtonOf(std::string_view kind) const;
    // What an item button shows: its owned/allowed text ("" where it has none), its lock, sold out.
    [[nodiscard]] static std::string NumberText(const engine::GameObject& button);
    [[nodiscard]] static bool Locked(const engine::GameObject& button);
    [[nodiscard]] static bool SoldOutShown(const engine::GameObject& button);

    void onEnable() override;
    void start() override;

  private:
    void Select(SHOP_TYPE tab);
    void ShowCounts(SHOP_TYPE tab);
    [[nodiscard]] int32_t Level() const;

    static inline engine::Ref<PopupShop> instance_;
};

}  // namespace game
