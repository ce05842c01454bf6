/*
 * Registers ways to name a point on the screen and sections of state that can be read as JSON,
 * whatever scene is loaded. A target callback turns its argument into a Place: screen takes the
 * numbers as they are, @ passes them through the main camera, and ui searches the object tree for
 * controls. Section callbacks fill in their JSON from the engine's state at the moment they run.
 * Every callback keeps a bare engine pointer, so the engine must be alive whenever one is called.
 */
#include "app/BuiltinInspection.hpp"

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "app/WindowPlacement.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiWalk.hpp"

namespace app {
namespace {

using engine::Inspection;
using Place = Inspection::Place;

// Splits at the first comma and skips spaces before either number, so "12, 5" gives 12 and 5. When
// it returns false, x may already be overwritten, so callers must not use the outputs then.
bool parsePair(std::string_view text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const auto number = [](std::string_view s, float& out) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        // The number must use up its whole piece: "5px" yields 5 but stops at the p, so it is
        // refused. A second comma is refused the same way.
        return r.ec == std::errc{} && r.ptr == s.data() + s.size();
    };
    return number(text.substr(0, comma), x) && number(text.substr(comma + 1), y);
}

// Every object of the loaded scenes, depth first, active or not.
void eachObject(engine::Engine& engine, const std::function<void(engine::GameObject&)>& fn) {
    // A std::function because the walk calls itself by name. The object is handed to fn before its
    // children.
    const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        fn(o);
        for (engine::GameObject* c : o.children())
            walk(*c);
    };
    // The active scene may be null, hence the check below; its objects are visited before the
    // persistent scene's.
    for (engine::Scene* scene : {engine.scenes().active(), &engine.persistentScene()}) {
        if (scene == nullptr) continue;
        for (engine::GameObject* root : scene->roots())
            walk(*root);
    }
}

// Gathers the objects that the argument names and leaves it to placeOfControl to make one answer
// of the list, which may be empty or hold several.
Place resolveControl(engine::Engine& engine, std::string_view argument, std::string_view whole) {
    const size_t slash = argument.find('/');
    std::vector<engine::GameObject*> matches;
    if (slash == std::string_view::npos) {
        eachObject(engine, [&](engine::GameObject& o) {
            // Without an owner the name is matched across whole scenes, so objects that have no
            // RectTransform are left out.
            if (o.name() == argument && o.getComponent<engine::RectTransform>() != nullptr)
                matches.push_back(&o);
        });
        return Inspection::placeOfControl(matches, engine.screen().size(), whole);
    }
    const std::string_view owner = argument.substr(0, slash);
    const std::string_view rest = argument.substr(slash + 1);
    // For "Shop/List/Buy" the owner is Shop, first is List, and "Buy" is left for find. For
    // "Shop/Buy" there is no second slash, so first is Buy and the matching child is itself the
    // target.
    const size_t next = rest.find('/');
    const std::string_view first = rest.substr(0, next);
    eachObject(engine, [&](engine::GameObject& o) {
        if (o.name() != owner) return;
        const std::function<void(engine::GameObject&)> search = [&](engine::GameObject& at) {
            for (engine::GameObject* c : at.children()) {
                if (c->name() == first) {
                    engine::GameObject* target =
                        next == std::string_view::npos ? c : c->find(rest.substr(next + 1));
                    if (target != nullptr) matches.push_back(target);
                }
                // Goes on below a match as well, so the first name may sit at any depth under the
                // owner.
                search(*c);
            }
        };
        search(o);
    });
    return Inspection::placeOfControl(matches, engine.screen().size(), whole);
}

void writeUi(engine::Engine& engine, Inspection::Json& section) {
    // Keyed writes need an object; one that is already there keeps its other keys.
    if (!section.is_object()) section = Inspection::Json::object();
    section["pointerOverUi"] = engine.ui().isPointerOverUi();
    Inspection::Json buttons = Inspection::Json::array();
    for (engine::Canvas* canvas : engine.ui().canvasesInDrawOrder()) {
        engine::UiWalk::visit(*canvas, [&buttons](const engine::UiNode& node) {
            const auto* b = node.object->getComponent<engine::Button>();
            // Lists just the buttons that could be pressed now: active, enabled and interactable.
            if (b != nullptr && b->isActiveAndEnabled() && b->interactable)
                buttons.push_back(node.object->name());
        });
    }
    section["buttons"] = std::move(buttons);
}

}  // namespace

void BuiltinInspection::install(engine::Engine& engine, engine::Inspection& inspection) {
    engine::Engine* e = &engine;
    inspection.addTarget("screen", [e](std::string_view arg, std::string_view whole) {
        float x = 0;
        float y = 0;
        if (!parsePair(arg, x, y))
            return Place{std::nullopt, "target " + std::string(whole) + " is not screen:X,Y"};
        return Place::onScreen({x, y}, e->screen().size(), whole);
    });
    inspection.addTarget("@", [e](std::string_view arg, std::string_view whole) {
        float x = 0;
        float y = 0;
        if (!parsePair(arg, x, y))
            return Place{std::nullopt, "target " + std::string(whole) + " is not @X,Y"};
        // Asked for on each call, since the camera can be missing in the scene loaded at that
        // moment.
        const engine::Camera* camera = e->mainCamera();
        if (camera == nullptr)
            return Place{std::nullopt, "target " + std::string(whole) + ": this scene has no camera"};
        return Place::onScreen(camera->worldToScreen({x, y}, e->screen()), e->screen().size(), whole);
    });
    inspection.addTarget(
        "ui", [e](std::string_view arg, std::string_view whole) { return resolveControl(*e, arg, whole); });

    inspection.addSection("scene", [e](Inspection::Json& s) {
        // With no active scene the section is an empty string.
        const engine::Scene* active = e->scenes().active();
        s = active != nullptr ? active->name() : "";
    });
    inspection.addSection("clock", [e](Inspection::Json& s) { s = e->clock().nowLocal().toText(); });
    inspection.addSection("ui", [e](Inspection::Json& s) { writeUi(*e, s); });
    // The window's size, place and full screen as they are kept for its next opening.
    inspection.addSection("settings", [e](Inspection::Json& s) {
        // A position that is not kept is written as JSON null, so x and y are present either way.
        const WindowPlacement::Place kept = WindowPlacement::Read(e->store(), {});
        s["window"] = {{"width", kept.width},
                       {"height", kept.height},
                       {"x", kept.x ? Inspection::Json(*kept.x) : Inspection::Json()},
                       {"y", kept.y ? Inspection::Json(*kept.y) : Inspection::Json()},
                       {"fullscreen", kept.fullscreen}};
    });
    inspection.addSection("store", [e](Inspection::Json& s) {
        s["path"] = e->store().path();
        s["keys"] = e->store().keyCount();
        // The key appears only when the store has a problem, so its absence means none was
        // reported.
        if (e->store().problem()) s["problem"] = *e->store().problem();
    });
}

}  // namespace app
