// The action panel opens wholly on the screen, beside the object it serves and clear of the top bar
// and the side buttons, for objects anywhere the view can show them and at any window size.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "support/FarmFixture.hpp"

namespace {

using engine::Rect;
using testing_support::FarmFixture;

const std::vector<std::pair<int, int>> kScreens{{1280, 720}, {800, 600}, {1920, 1080}};

// The top bar's counters and buttons and the buttons down the sides, as the farm screen shows them.
std::vector<Rect> controls(FarmFixture& f) {
    std::vector<Rect> all;
    for (const char* name :
         {"Level", "Score", "Gold", "Ruby", "btnSound", "btnMusic", "btnPause", "btnTimeline", "btnPhaoHoa",
          "btnControlElectronic", "btnShop", "btnEvent", "btnGift"}) {
        const engine::GameObject* o = f.h.scene().find(name);
        if (o != nullptr && o->activeInHierarchy())
            all.push_back(o->getComponent<engine::RectTransform>()->screenBounds());
    }
    return all;
}

bool over(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

void unite(std::optional<Rect>& box, const engine::GameObject& part) {
    if (!part.activeInHierarchy()) return;
    const Rect r = part.getComponent<engine::RectTransform>()->screenBounds();
    box = box ? Rect::fromCorners({std::min(box->x, r.x), std::min(box->y, r.y)},
                                  {std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax())})
              : r;
}

// The shown sub-panels' box on the screen; the recipe menus are a group, one menu a machine.
std::optional<Rect> panelBox(FarmFixture& f) {
    std::optional<Rect> box;
    for (const auto* part : {&f.plan->panelProgress, &f.plan->dat, &f.plan->thucan, &f.plan->cut,
                             &f.plan->wait, &f.plan->objectHome}) {
        if (*part) unite(box, **part);
    }
    if (f.plan->maymoc && f.plan->maymoc->activeInHierarchy()) {
        for (const engine::GameObject* menu : f.plan->maymoc->children())
            unite(box, *menu);
    }
    return box;
}

Rect objectBox(FarmFixture& f, const engine::GameObject& object) {
    const Rect w = game::ActionPanel::Around(object);
    const engine::Camera& camera = *f.h.engine().mainCamera();
    return Rect::fromCorners(camera.worldToScreen({w.x, w.y}, f.h.engine().screen()),
                             camera.worldToScreen({w.xMax(), w.yMax()}, f.h.engine().screen()));
}

// Taps the object where the view shows it as near the middle as its bounds let it come, waits for the
// view to move if it must, and checks where its panel stands; then closes the panel on bare ground.
void checkPanelOf(FarmFixture& f, engine::GameObject& object, const std::string& target) {
    engine::GameObject& farm = *game::FarmObjects::Find(f.h.engine(), "Farm");
    const engine::Vec2 size = f.h.engine().screen().size();
    const engine::Vec2 half{8.0F * size.x / size.y, 8.0F};
    const engine::Vec2 p = object.transform().localPosition().xy();
    farm.transform().setPosition(game::GizmosController::Bounded(engine::Vec3(p * -1.0F, 0.0F), half));
    f.h.frames(1);
    ASSERT_TRUE(f.h.tap(target));
    f.h.seconds(0.6);
    const std::optional<Rect> panel = panelBox(f);
    ASSERT_TRUE(panel.has_value());
    EXPECT_GE(panel->x, 0.0F);
    EXPECT_GE(panel->y, 0.0F);
    EXPECT_LE(panel->xMax(), size.x);
    EXPECT_LE(panel->yMax(), size.y);
    EXPECT_FALSE(over(*panel, objectBox(f, object)));
    for (const Rect& c : controls(f))
        EXPECT_FALSE(over(*panel, c)) << "over a control at " << c.x << "," << c.y;
    f.plan->UnLock();
}

TEST(PanelOnScreen, EveryObstacleAndAMillAtTheTopEdgeOpenTheirMenusWhollyOnTheScreen) {
    for (const auto& [w, h] : kScreens) {
        FarmFixture f("panel-on-screen-" + std::to_string(w));
        f.h.engine().screen().resize(w, h);
        engine::GameObject* obstacles = game::FarmObjects::Pool(f.h.engine(), game::PoolTable::Id::Obstacles);
        const size_t count = obstacles->children().size();
        for (size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " obstacle " + std::to_string(i));
            checkPanelOf(f, *obstacles->child(i), "obstacle:" + std::to_string(i));
        }
        // A feed mill as high on the farm as the view lets anything be put.
        engine::GameObject& mill =
            *game::FarmObjects::Pool(f.h.engine(), game::PoolTable::Id::Machines)->child(0);
        mill.transform().setLocalPosition({0.0F, 14.0F, 0.0F});
        mill.setActive(true);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " mill");
        checkPanelOf(f, mill, "machine:0");
    }
}

}  // namespace
