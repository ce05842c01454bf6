/*
 * Describes the scene, the screen, the camera and the pointer controls as lines of text, and keeps
 * a file in step with that description. Each frame builds the whole text anew and compares it with
 * the last one that reached the file, so the disk is touched only on a change. The new text goes
 * to a neighbouring file first and is then renamed, so a reader doesn't meet a half-written
 * report.
 */
#include "app/TargetReport.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"

namespace app {
namespace {

// Collects the names from the object upwards, then joins them in reverse, so the path starts with
// the canvas's own name.
std::string pathOf(const engine::GameObject& object, const engine::GameObject& canvas) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        chain.push_back(at);
        if (at == &canvas) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

void writeControls(engine::Engine& engine, std::ostream& out) {
    for (engine::Canvas* canvas : engine.ui().canvasesInDrawOrder()) {
        engine::UiWalk::visit(*canvas, [&](const engine::UiNode& node) {
            const auto* target = node.object->getComponent<engine::PointerTarget>();
            const auto* rect = node.object->getComponent<engine::RectTransform>();
            // Hidden or disabled targets get no line at all, unlike a control that shows but can't
            // be pressed.
            if (target == nullptr || rect == nullptr || !target->isActiveAndEnabled()) return;
            const auto* selectable = dynamic_cast<const engine::Selectable*>(target);
            // A target that isn't a Selectable has no interactable switch and counts as taking
            // presses.
            const bool takesPresses = selectable == nullptr || selectable->interactable;
            const engine::Vec2 centre = rect->screenCentre();
            // The size on the screen tells a control that is still scaling in from one that stands.
            const engine::Vec2 across = node.toScreen.applyVector({node.local.width, node.local.height});
            out << "ui:" << pathOf(*node.object, canvas->gameObject()) << ' ' << static_cast<int>(centre.x)
                << ' ' << static_cast<int>(centre.y) << ' ' << (takesPresses ? 1 : 0) << ' '
                << static_cast<int>(std::abs(across.x)) << ' ' << static_cast<int>(std::abs(across.y))
                << '\n';
        });
    }
}

}  // namespace

std::string TargetReport::describe(engine::Engine& engine) {
    std::ostringstream out;
    const engine::Scene* scene = engine.scenes().active();
    out << "scene " << (scene != nullptr ? scene->name() : "") << '\n';
    const engine::Screen& screen = engine.screen();
    out << "screen " << screen.width() << ' ' << screen.height() << '\n';
    out << "fullscreen " << (screen.fullscreen() ? 1 : 0) << '\n';
    if (const engine::Camera* camera = engine.mainCamera()) {
        const engine::Vec2 centre = camera->transform().position().xy();
        out << "camera " << centre.x << ' ' << centre.y << ' ' << 1.0F / camera->unitsPerPixel(screen)
            << '\n';
    }
    writeControls(engine, out);
    return out.str();
}

void TargetReport::frame(engine::Engine& engine) {
    std::string now = describe(engine);
    // written_ starts empty and a description never is, so the first frame always writes.
    if (now == written_) return;
    const std::filesystem::path fresh = file_.string() + ".new";
    {
        // The inner block closes the stream before the rename, so the copy is complete on disk by
        // then.
        std::ofstream out(fresh, std::ios::trunc);
        out << now;
        // Leaving written_ alone makes the next frame try again; a failed rename does the same.
        if (!out) return;
    }
    std::error_code ignored;
    std::filesystem::rename(fresh, file_, ignored);
    if (!ignored) written_ = std::move(now);
}

}  // namespace app
