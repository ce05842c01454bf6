#include "game/inspect/TextsState.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/Plan.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

// The part of the node's box that shows: on the screen and inside what clips it; nothing when none.
std::optional<engine::Rect> shownBox(const engine::UiNode& node, engine::Vec2 screen) {
    const engine::Rect& r = node.local;
    const engine::Vec2 a = node.toScreen.apply({r.x, r.y});
    const engine::Vec2 b = node.toScreen.apply({r.xMax(), r.yMax()});
    float x0 = std::max(std::min(a.x, b.x), 0.0F);
    float y0 = std::max(std::min(a.y, b.y), 0.0F);
    float x1 = std::min(std::max(a.x, b.x), screen.x);
    float y1 = std::min(std::max(a.y, b.y), screen.y);
    if (node.clip) {
        x0 = std::max(x0, node.clip->x);
        y0 = std::max(y0, node.clip->y);
        x1 = std::min(x1, node.clip->xMax());
        y1 = std::min(y1, node.clip->yMax());
    }
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect::fromCorners({x0, y0}, {x1, y1});
}

// What a text belongs to: the popup or the action panel around it, else the element of its canvas
// that holds it (a counter of the top bar, the notice line, the hints).
std::string ownerOf(const engine::GameObject& text, const engine::GameObject& canvas) {
    const engine::GameObject* top = &text;
    for (const engine::GameObject* at = &text; at != nullptr; at = at->parent()) {
        if (at->getComponent<DialogHandler>() != nullptr || at->getComponent<Plan>() != nullptr)
            return at->name();
        if (at == &canvas) break;
        top = at;
    }
    return top->name();
}

void writeTexts(engine::Engine& e, Json& s) {
    s = Json::array();
    const engine::Vec2 screen = e.screen().size();
    for (const engine::Canvas* canvas : e.ui().canvasesInDrawOrder()) {
        engine::UiWalk::visit(*canvas, [&](const engine::UiNode& node) {
            const auto* text = node.object->getComponent<engine::Text>();
            if (text == nullptr || !text->isActiveAndEnabled() || text->text.empty() || text->color.a <= 0.0F)
                return;
            const std::optional<engine::Rect> box = shownBox(node, screen);
            if (!box) return;
            s.push_back({{"text", text->text},
                         {"owner", ownerOf(*node.object, canvas->gameObject())},
                         {"x", std::lround(box->x + box->width * 0.5F)},
                         {"y", std::lround(box->y + box->height * 0.5F)}});
        });
    }
}

}  // namespace

void TextsState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addSection("texts", [&engine](Json& s) { writeTexts(engine, s); });
}

}  // namespace game
