/*
 * Builds a tiny game that the application and runner tests can play: buttons, an input field and
 * three stones whose handlers only count. install registers the scene, a "stone" target that turns
 * an index into a screen point, and a "meadow" section that shows the counters to scripts. Pointer
 * and key input raises the counters through the components, the greet command raises one directly,
 * and the section reads them back. The hello count is loaded from the store at the start and saved
 * when the application quits, while the other counts last as long as the scene.
 */
#include "app/MeadowGame.hpp"

#include <charconv>
#include <string>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/inspect/ScriptContext.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"

namespace testing_support {
namespace {

class Meadow : public engine::Component {
  public:
    // How the button's listener, the greet command and the state section reach the meadow without
    // searching the scene. awake sets it, so it must have run before the first two use it, as they
    // do not check for null.
    static inline engine::Ref<Meadow> instance;
    int hellos = 0;
    int backs = 0;
    int greetings = 0;
    void awake() override { instance = this; }
    // A value put into the store before the meadow starts shows up here, which the runner's tests
    // rely on when they set hellos from a script.
    void start() override { hellos = engine().store().getInt("hellos"); }
    void update() override {
        if (engine().input().backKeyDown()) ++backs;
    }
    // The one place where the count is written, so what a test finds in the store came through a
    // proper quit.
    void onApplicationQuit() override {
        engine().store().setInt("hellos", hellos);
        engine().store().save();
    }
};

class Stone : public engine::Component {
  public:
    int downs = 0;
    int drags = 0;
    int ups = 0;
    void onMouseDown() override { ++downs; }
    void onMouseDrag() override { ++drags; }
    void onMouseUp() override { ++ups; }
};

// Makes a button of 120 by 50 under the parent and returns its object, so that the caller can add
// a listener or hide it.
engine::GameObject& button(engine::Scene& s, const std::string& name, engine::GameObject& parent, float x) {
    auto& o = s.createObject(name, &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchoredPosition = {x, 150};
    r.sizeDelta = {120, 50};
    o.addComponent<engine::Image>();
    o.addComponent<engine::Button>();
    return o;
}

void buildMeadow(engine::Scene& s) {
    s.createObject("Main Camera").addComponent<engine::Camera>();
    s.createObject("Meadow").addComponent<Meadow>();
    auto& stones = s.createObject("Stones");
    for (int i = 0; i < 3; ++i) {
        auto& stone = s.createObject("Stone", &stones);
        // Puts the stones at x = -3, 0 and 3. With a contact area one unit wide each, they leave
        // gaps between them, and a press meets at most one.
        stone.transform().setPosition({static_cast<float>(i * 3 - 3), -2, 0});
        stone.addComponent<engine::ContactArea>().size = {1, 1};
        stone.addComponent<Stone>();
    }
    // The third stone is there but inactive, which gives the tests a target that is hidden rather
    // than missing: stone:2 against stone:9.
    stones.child(2)->setActive(false);
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    auto& panel = s.createObject("Panel", &canvas);
    panel.addComponent<engine::RectTransform>().stretch();
    // The two buttons stand 200 apart and are 120 wide, so 80 stays free between them.
    button(s, "btnHello", panel, -100).getComponent<engine::Button>()->addListener([] {
        ++Meadow::instance->hellos;
    });
    button(s, "btnHidden", panel, 100).setActive(false);
    auto& name = s.createObject("fieldName", &panel);
    name.addComponent<engine::RectTransform>().sizeDelta = {200, 50};
    name.addComponent<engine::Image>();
    name.addComponent<engine::InputField>();
}

engine::Inspection::Place stonePlace(engine::Engine& e, std::string_view arg, std::string_view whole) {
    engine::GameObject* stones = e.scenes().active()->find("Stones");
    size_t index = 0;
    const auto r = std::from_chars(arg.data(), arg.data() + arg.size(), index);
    // An argument that is no number, a negative one (from_chars reads no minus sign into an
    // unsigned type) and an index past the last stone all count as a target that does not exist.
    // The null check comes first because childCount needs the object.
    if (stones == nullptr || r.ec != std::errc{} || index >= stones->childCount())
        return engine::Inspection::Place::missing(whole);
    engine::GameObject* stone = stones->child(index);
    if (!stone->activeInHierarchy()) return engine::Inspection::Place::hidden(whole);
    // Stones live in the world and the pointer on the screen, so the position goes through the
    // main camera.
    return engine::Inspection::Place::at(
        e.mainCamera()->worldToScreen(stone->transform().position().xy(), e.screen()));
}

}  // namespace

void MeadowGame::install(engine::Engine& engine, engine::Inspection& inspection) {
    engine.scenes().registerScene("Meadow", buildMeadow);
    // The callbacks below keep this pointer, so the engine has to outlive their use.
    engine::Engine* e = &engine;
    inspection.addTarget(
        "stone", [e](std::string_view arg, std::string_view whole) { return stonePlace(*e, arg, whole); });
    inspection.addSection("meadow", [e](engine::Inspection::Json& s) {
        const Meadow* m = Meadow::instance.get();
        // Without a meadow the section stays empty, and a script that asks for one of its values
        // is told that the state has none.
        if (m == nullptr) return;
        s["hellos"] = m->hellos;
        s["backs"] = m->backs;
        s["greetings"] = m->greetings;
        s["time"] = e->time().time();
        if (const engine::GameObject* field = e->scenes().active()->findPath("Canvas/Panel/fieldName"))
            s["typed"] = field->getComponent<engine::InputField>()->text();
        engine::Inspection::Json stones = engine::Inspection::Json::array();
        // Goes through the inactive stone too, so the list has three entries and its indices match
        // those of the stone target.
        for (engine::GameObject* o : e->scenes().active()->find("Stones")->children()) {
            const Stone* st = o->getComponent<Stone>();
            stones.push_back({{"downs", st->downs}, {"drags", st->drags}, {"ups", st->ups}});
        }
        s["stones"] = stones;
    });
}

std::vector<engine::GameCommand> MeadowGame::commands() const {
    return {
        // A game's check runs with the runner's, before anything runs.
        {"greet", "[NAME]", "greet the meadow, unless NAME is nobody, and run a frame", 0, 1,
         [](std::string_view, const std::vector<std::string>& args, engine::ScriptClock&) {
             // Runs while the script is being checked: an empty text means that the arguments are
             // fine. "greet everyone" is therefore refused before the first command runs.
             return !args.empty() && args[0] == "everyone" ? std::string("greet: one at a time")
                                                           : std::string();
         },
         [](engine::ScriptContext& ctx, const std::vector<std::string>& args) -> std::optional<std::string> {
             // Runs when the script reaches the command, so "greet nobody" passes the check and
             // fails the run at its own line.
             if (!args.empty() && args[0] == "nobody") return std::string("greet: nobody is there");
             ++Meadow::instance->greetings;
             ctx.runFrames(1);
             return std::nullopt;
         }},
        // The meadow is its own farm: play only runs a frame.
        {"play", "", "run a frame", 0, 0, nullptr,
         [](engine::ScriptContext& ctx, const std::vector<std::string>&) -> std::optional<std::string> {
             ctx.runFrames(1);
             return std::nullopt;
         }},
    };
}

}  // namespace testing_support
