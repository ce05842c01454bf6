#include "game/inspect/LookCommand.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/inspect/ScriptContext.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/inspect/FarmTargets.hpp"

namespace game {
namespace {

constexpr int kMaxDrags = 12;
constexpr int kFramesPerDrag = 8;
// The part of the screen a looked-at target is brought into: clear of the top bar and the corner
// buttons, so that a tap on it reaches it.
constexpr float kMarginX = 0.12F;
constexpr float kMarginY = 0.18F;

bool comfortable(engine::Vec2 p, engine::Vec2 screen) {
    return p.x >= screen.x * kMarginX && p.x <= screen.x * (1 - kMarginX) && p.y >= screen.y * kMarginY &&
           p.y <= screen.y * (1 - kMarginY);
}

// A spot near the middle of the screen where a press lands on bare ground: no control, no farm object.
std::optional<engine::Vec2> bareGround(engine::Engine& e, const engine::Camera& camera) {
    const engine::Vec2 size = e.screen().size();
    const engine::Vec2 middle = size * 0.5F;
    for (int ring = 0; ring < 12; ++ring) {
        for (int k = 0; k < 8; ++k) {
            const float angle = static_cast<float>(k) * 0.785398F;
            const float r = static_cast<float>(ring) * 0.035F * size.y;
            const engine::Vec2 p{middle.x + r * std::cos(angle), middle.y + r * std::sin(angle)};
            if (e.ui().isOverUi(p)) continue;
            if (!e.physics().overlapPointAll(camera.screenToWorld(p, e.screen())).empty()) continue;
            return p;
        }
    }
    return std::nullopt;
}

// One drag of the view, as a finger does it: press on bare ground, move, let go.
void dragView(engine::ScriptContext& ctx, engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = ctx.engine().input();
    input.pointerMoved(from);
    input.pointerPressed(from);
    ctx.runFrames(1);
    for (int step = 1; step <= kFramesPerDrag; ++step) {
        input.pointerMoved(engine::Vec2::lerp(from, to, static_cast<float>(step) / kFramesPerDrag));
        ctx.runFrames(1);
    }
    input.pointerReleased(to);
    ctx.runFrames(1);
}

// Where the drag from `grab` may end to bring `target` to the middle: as far as the screen reaches.
engine::Vec2 dragEnd(engine::Vec2 grab, engine::Vec2 target, engine::Vec2 screen) {
    const engine::Vec2 wanted = grab + (screen * 0.5F - target);
    return {std::clamp(wanted.x, 2.0F, screen.x - 2.0F), std::clamp(wanted.y, 2.0F, screen.y - 2.0F)};
}

std::optional<std::string> look(const std::string& target, engine::ScriptContext& ctx) {
    engine::Engine& e = ctx.engine();
    // Held safely: the drags run frames, and a farm left meanwhile takes its camera with it.
    const engine::Ref<engine::Camera> camera = e.mainCamera();
    std::optional<engine::Vec2> world = FarmTargets::WorldPoint(e, target);
    if (camera == nullptr || !world) {
        return "look: " + target +
               " is no farm object that shows (a pool's child, an animal, a building or @X,Y)";
    }
    const engine::Vec2 screen = e.screen().size();
    for (int drag = 0, stuck = 0; drag < kMaxDrags && stuck < 2; ++drag) {
        const engine::Vec2 at = camera->worldToScreen(*world, e.screen());
        if (comfortable(at, screen)) return std::nullopt;
        const std::optional<engine::Vec2> grab = bareGround(e, *camera);
        if (!grab) break;
        dragView(ctx, *grab, dragEnd(*grab, at, screen));
        if (!camera) return "look: the farm went away while the view moved to " + target;
        world = FarmTargets::WorldPoint(e, target);
        if (!world) return "look: " + target + " went away while the view moved";
        const engine::Vec2 moved = camera->worldToScreen(*world, e.screen()) - at;
        // A drag can be spent closing the action panel; two that move nothing mean the view cannot go on.
        stuck = moved.length() < 1.0F ? stuck + 1 : 0;
    }
    // At the view's bounds the target may still be on the screen, short of its middle.
    const engine::Vec2 at = camera->worldToScreen(*world, e.screen());
    if (engine::Inspection::Place::onScreen(at, screen, target).screen) return std::nullopt;
    return "look: " + target +
           " cannot be brought on the screen (the view's bounds, or a popup or panel, hold the view)";
}

}  // namespace

std::optional<std::string> LookCommand::Run(engine::ScriptContext& ctx,
                                            const std::vector<std::string>& args) {
    return look(args.at(0), ctx);
}

}  // namespace game
