#include "game/screens/PostcardRibbon.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/time/Clock.hpp"
#include "game/common/Helper.hpp"
#include "game/economy/GameManager.hpp"

namespace game {
namespace {

// The ribbon is this share of the screen's height, never thinner than a line of text needs.
constexpr float kShare = 0.11F;
constexpr float kThinnest = 44.0F;
// The texts' size, as a share of the ribbon's height, and their margin from its ends.
constexpr float kTextShare = 0.42F;
constexpr float kMarginShare = 0.6F;

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// An interface item over a box of the screen: its own units run up, as a canvas's do, and the box is
// centred on its origin.
void place(engine::DrawItem& item, const engine::Rect& box) {
    item.world = false;
    item.toScreen = engine::Affine2::translate(box.center()) * engine::Affine2::scale({1.0F, -1.0F});
    item.local = {-box.width * 0.5F, -box.height * 0.5F, box.width, box.height};
}

}  // namespace

engine::Rect PostcardRibbon::Band(int width, int height) {
    const float h =
        std::min(static_cast<float>(height), std::max(kThinnest, static_cast<float>(height) * kShare));
    return {0.0F, static_cast<float>(height) - h, static_cast<float>(width), h};
}

std::string PostcardRibbon::DayText(const engine::DateTime& day) {
    return Helper::Format("postcard_date", {{"day", twoDigits(day.day())},
                                            {"month", twoDigits(day.month())},
                                            {"year", std::to_string(day.year())}});
}

engine::DrawItem PostcardRibbon::Label(const engine::Rect& band, const std::string& text,
                                       engine::TextAlign align) {
    const float margin = band.height * kMarginShare;
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Text;
    place(item, {band.x + margin, band.y, band.width - 2.0F * margin, band.height});
    item.text = text;
    item.fontSize = band.height * kTextShare;
    item.align = align;
    item.bold = true;
    item.wrap = false;
    item.outline = true;
    item.outlineColor = engine::Color::rgb(70, 18, 16);
    return item;
}

std::vector<engine::DrawItem> PostcardRibbon::Draw(engine::Engine& engine) {
    const engine::Rect band = Band(engine.screen().width(), engine.screen().height());
    engine::DrawItem ribbon;
    ribbon.kind = engine::DrawItem::Kind::Image;
    place(ribbon, band);
    ribbon.color = kColour;
    std::vector<engine::DrawItem> items{ribbon,
                                        Label(band, Helper::GetText("game_title"), engine::TextAlign::Left)};
    const GameManager* progress = GameManager::Instance();
    // Before a farm is opened there is no level to show.
    if (progress != nullptr && progress->level > 0)
        items.push_back(Label(band,
                              Helper::Format("postcard_level", {{"level", std::to_string(progress->level)}}),
                              engine::TextAlign::Centre));
    items.push_back(Label(band, DayText(engine.clock().nowLocal()), engine::TextAlign::Right));
    return items;
}

}  // namespace game
