#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct FarmParts;
class PopupShop;
struct ShopEntry;
class UiBuilder;

// The shop: a wooden board along the bottom of the screen with the five tabs in its top band and one
// sideways-scrolling page of item cards a tab. The farm stays in sight above it, where the cards are
// dragged to.
class ShopUiBuilder {
  public:
    static constexpr const char* kBoard = "PopupShop";

    static PopupShop& Shop(UiBuilder& ui, engine::GameObject& canvas, const FarmParts& parts);
    // The picture a card shows of its kind (the grown tree, the idle animal, the building).
    [[nodiscard]] static std::string PictureOf(const ShopEntry& entry);
    // The font size that keeps a card's name on its card.
    [[nodiscard]] static float NameSize(std::string_view name);

  private:
    static void BuildTabs(UiBuilder& ui, engine::GameObject& board, PopupShop& shop);
    static void BuildPages(UiBuilder& ui, engine::GameObject& board, PopupShop& shop);
    // The shop and its cards work with the farm's managers and its action panel.
    static void HandParts(PopupShop& shop, const FarmParts& parts);
    static engine::GameObject& Card(UiBuilder& ui, engine::GameObject& content, const ShopEntry& entry,
                                    size_t index);
};

}  // namespace game
