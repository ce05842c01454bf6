// The draw list: what the screen shows, in drawing order, rebuilt in place each frame, and the
// comparison that lets a window skip a frame that shows nothing new.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// The name serves both the object and its picture, so the lists of pictures the tests compare read
// directly as the drawing order of the objects. The depth z stays 0 unless a caller needs to break
// a tie between equal sorting orders.
engine::SpriteRenderer& sprite(engine::Scene& s, const std::string& name, float x, int order,
                               float z = 0.0F) {
    auto& o = s.createObject(name);
    o.transform().setPosition({x, 0, z});
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = name;
    r.sortingOrder = order;
    return r;
}

// Sprites out of creation order by sorting order and depth, one of them under a hidden parent, a
// world canvas among them, an overlay canvas with an image and a text, and rain.
void buildScene(engine::Scene& s) {
    // Creation order is Front, Back, Near, Far, while the orders 5, -3, 1, 1 ask for Back first
    // and Front last. Near and Far tie at order 1, which leaves their depths of -1 and 1 to
    // separate them.
    sprite(s, "Front", 0, 5);
    sprite(s, "Back", 1, -3);
    sprite(s, "Near", 2, 1, -1.0F);
    sprite(s, "Far", 3, 1, 1.0F);
    auto& hidden = s.createObject("Hidden");
    // Only the parent's flag is cleared. Inside keeps its own flag, so its absence from the drawn
    // names shows that the list follows activity through the hierarchy.
    hidden.setActive(false);
    s.createObject("Inside", &hidden).addComponent<engine::SpriteRenderer>().sprite = "Inside";
    auto& board = s.createObject("Board");
    board.addComponent<engine::RectTransform>();
    auto& world = board.addComponent<engine::Canvas>();
    world.mode = engine::Canvas::Mode::World;
    // Order 2 falls between the tied sprites at 1 and Front at 5, so the sign has to appear among
    // the sprites and not with the overlay.
    world.sortingOrder = 2;
    auto& sign = s.createObject("Sign", &board);
    sign.addComponent<engine::RectTransform>().sizeDelta = {2, 1};
    sign.addComponent<engine::Image>().sprite = "ui:Sign";
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    auto& label = s.createObject("Label", &canvas);
    label.addComponent<engine::RectTransform>().sizeDelta = {200, 40};
    label.addComponent<engine::Image>().sprite = "ui:Counter";
    label.addComponent<engine::Text>().text = "3000";
    auto& rain = s.createObject("Rain").addComponent<engine::ParticleEmitter>();
    rain.sprite = "Rain";
    // Rain shares order 1 with Far and Near, and its object stays at the default place, which puts
    // its depth between theirs.
    rain.sortingOrder = 1;
    s.createObject("Sun").addComponent<engine::SceneLight>().global = true;
    s.createObject("Lamp").addComponent<engine::SceneLight>().range = 2.0F;
}

// A text item is identified by its words and the other kinds by their picture, which lets one list
// of strings describe a mixed drawing order.
std::vector<std::string> spritesOf(const std::vector<engine::DrawItem>& items) {
    std::vector<std::string> names;
    for (const engine::DrawItem& item : items)
        names.push_back(item.kind == engine::DrawItem::Kind::Text ? item.text : item.sprite);
    return names;
}

TEST(DrawList, WorldThingsGoByOrderThenDepthAndTheInterfaceComesLast) {
    EngineHarness h(buildScene);
    h.frames(1);
    const engine::DrawList list = engine::DrawList::build(*h.engine);
    // Orders run -3, 1, 1, 1, 2, 5. Within the three at 1, the larger z is drawn first: Far at 1,
    // Rain at 0, Near at -1, so nearer things cover farther ones.
    EXPECT_EQ(spritesOf(list.world),
              (std::vector<std::string>{"Back", "Far", "Rain", "Near", "ui:Sign", "Front"}));
    // Image and text sit on the same object; the picture must come first or it would cover the
    // number.
    EXPECT_EQ(spritesOf(list.overlay), (std::vector<std::string>{"ui:Counter", "3000"}));
    EXPECT_EQ(list.scene, "Test");
}

TEST(DrawList, ARebuiltListIsTheSameAsANewOneAndAnUnchangedFrameGivesTheSameList) {
    EngineHarness h(buildScene);
    // The rain has to stop before the first frame. Moving drops would make two successive frames
    // differ even when nothing else changed.
    h.scene().find("Rain")->getComponent<engine::ParticleEmitter>()->stop();
    h.frames(1);
    engine::DrawList kept;
    kept.rebuild(*h.engine);
    // Starting from a filled copy makes the next rebuild work over old items, so anything it
    // failed to clear or overwrite would show in the comparisons below.
    engine::DrawList again = kept;
    h.frames(1);
    again.rebuild(*h.engine);
    EXPECT_TRUE(again.sameAs(kept));
    EXPECT_TRUE(again.sameAs(engine::DrawList::build(*h.engine)));
    EXPECT_EQ(again.world.size(), kept.world.size());
}

TEST(DrawList, AnythingThatChangesThePictureMakesTheListDiffer) {
    struct Change {
        const char* what;
        std::function<void(engine::Scene&)> apply;
    };
    const auto rendererOf = [](engine::Scene& s, const char* name) {
        return s.find(name)->getComponent<engine::SpriteRenderer>();
    };
    // Each entry works on a scene of its own and alters one visible aspect, so a failure names the
    // property that the comparison overlooks. The lights are included although they add no names
    // to the world or overlay lists.
    const Change changes[] = {
        {"another picture", [&](engine::Scene& s) { rendererOf(s, "Front")->sprite = "Back"; }},
        {"a tint", [&](engine::Scene& s) { rendererOf(s, "Far")->color.a = 0.5F; }},
        {"a move",
         [](engine::Scene& s) {
             // Only x changes, from 2 to 2.5. Depth stays at -1, so the drawing order is the same
             // and the position alone must make the lists differ.
             s.find("Near")->transform().setPosition({2.5F, 0, -1});
         }},
        {"a mirror", [&](engine::Scene& s) { rendererOf(s, "Back")->flipX = true; }},
        {"a hidden thing", [](engine::Scene& s) { s.find("Front")->setActive(false); }},
        {"a shown thing", [](engine::Scene& s) { s.find("Hidden", true)->setActive(true); }},
        {"a text", [](engine::Scene& s) { s.find("Label")->getComponent<engine::Text>()->text = "3001"; }},
        {"a fading sun",
         [](engine::Scene& s) { s.find("Sun")->getComponent<engine::SceneLight>()->intensity = 0.98F; }},
        {"a dimmed lamp",
         [](engine::Scene& s) { s.find("Lamp")->getComponent<engine::SceneLight>()->intensity = 0.5F; }},
        {"a filled bar",
         [](engine::Scene& s) {
             auto* image = s.find("Label")->getComponent<engine::Image>();
             // The amount is set together with the flag, so the bar goes from a whole picture to
             // half of one.
             image->filled = true;
             image->fillAmount = 0.5F;
         }},
    };
    for (const Change& change : changes) {
        // A fresh engine per change keeps the changes from piling up; otherwise an earlier
        // difference could hide one that is not noticed.
        EngineHarness h(buildScene);
        h.scene().find("Rain")->getComponent<engine::ParticleEmitter>()->stop();
        h.frames(1);
        const engine::DrawList before = engine::DrawList::build(*h.engine);
        change.apply(h.scene());
        h.frames(1);
        EXPECT_FALSE(engine::DrawList::build(*h.engine).sameAs(before)) << change.what;
    }
    // Rain that plays shows other drops every frame.
    EngineHarness h(buildScene);
    // The emitter is left running here, unlike in the loop above, so the drops are the only thing
    // that can differ between the two lists.
    h.frames(1);
    const engine::DrawList before = engine::DrawList::build(*h.engine);
    h.frames(1);
    EXPECT_FALSE(engine::DrawList::build(*h.engine).sameAs(before));
}

}  // namespace
