/*
 * Builds the one name bubble of a shelf, a cream face inside an ink edge with two empty lines of
 * text, and leaves it hidden.
 */
#include "game/scenes/GoodTipBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/UiBuilder.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kBubble{176.0F, 56.0F};

}  // namespace

GoodTip& GoodTipBuilder::Build(UiBuilder& ui, engine::GameObject& shelf) {
    auto& tip = shelf.addComponent<GoodTip>();
    engine::Image& edge =
        ui.plain(shelf, "GoodTip", UiBox::at({0.0F, 1.0F}, {0, 0}, kBubble), UiBuilder::kInk, 12);
    // Four units smaller each way, so the ink shows as a border 2 wide.
    engine::Image& face =
        ui.plain(edge.gameObject(), "Face", UiBox::centre({0, 0}, kBubble - engine::Vec2{4, 4}),
                 UiBuilder::kCream, 10);
    tip.name = ui.text(face.gameObject(), "Name", UiBox::at({0.5F, 1.0F}, {0, -GoodTip::kGap}, {164, 26}), "",
                       19, engine::TextAlign::Centre, UiBuilder::kInk, true);
    tip.worth = ui.text(face.gameObject(), "Worth", UiBox::at({0.5F, 0.0F}, {0, 4}, {164, 22}), "", 15,
                        engine::TextAlign::Centre, UiBuilder::kInk, true);
    tip.bubble = edge.gameObject();
    // Only the bubble is switched off; the GoodTip component sits on the shelf and so stays
    // active.
    edge.gameObject().setActive(false);
    return tip;
}

}  // namespace game
