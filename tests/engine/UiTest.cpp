/*
 * Builds small canvases, feeds pointer input in screen pixels and checks where elements land,
 * which controls react and what the callbacks recorded. Input goes in through the engine's input
 * object and takes effect when a frame runs, so the press and release helpers each end with one.
 * Positions come from the rectangles' own conversion to the screen, where y grows downwards
 * although canvas and world y grow upwards. Most expected numbers rest on a 1280x720 screen, which
 * gives a canvas scale of 1.5 and 72 pixels to a world unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// Places the element by its offset from the parent's centre, as its anchors are left at their
// defaults; a caller that needs another reference point changes them afterwards. The Image gives
// it a graphic for the pointer to hit.
engine::GameObject& element(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                            engine::Vec2 at, engine::Vec2 size) {
    auto& o = s.createObject(name, &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    o.addComponent<engine::Image>();
    return o;
}

// An overlay canvas with two buttons side by side.
struct Screenful {
    int okClicks = 0;
    int noClicks = 0;
};

// The listeners keep a reference to counts, so it has to outlive the scene; the tests therefore
// declare it before the harness.
void buildButtons(engine::Scene& s, Screenful& counts) {
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    element(s, "btnOk", canvas, {-100, 0}, {80, 40}).addComponent<engine::Button>().addListener([&counts] {
        ++counts.okClicks;
    });
    element(s, "btnNo", canvas, {100, 0}, {80, 40}).addComponent<engine::Button>().addListener([&counts] {
        ++counts.noClicks;
    });
}

// Takes for granted that the named object exists and has a RectTransform. The result is in screen
// pixels, ready to be passed to pressAt and releaseAt.
engine::Vec2 centreOf(EngineHarness& h, const char* name) {
    return h.scene().find(name)->getComponent<engine::RectTransform>()->screenCentre();
}

// The move comes first so that the pointer is already at the point when the press arrives, and the
// frame lets the interface handle both.
void pressAt(EngineHarness& h, engine::Vec2 p) {
    h.engine->input().pointerMoved(p);
    h.engine->input().pointerPressed(p);
    h.frames(1);
}

void releaseAt(EngineHarness& h, engine::Vec2 p) {
    h.engine->input().pointerMoved(p);
    h.engine->input().pointerReleased(p);
    h.frames(1);
}

TEST(Ui, ReferenceCanvasIsScaledToFitTheScreen) {
    Screenful counts;
    EngineHarness h([&](engine::Scene& s) { buildButtons(s, counts); });
    // 1280x720 fits 800x480 at 1.5: the canvas is 853.3 units wide, centred.
    EXPECT_NEAR(centreOf(h, "btnOk").x, 640 - 150, 1e-3);
    EXPECT_NEAR(centreOf(h, "btnOk").y, 360, 1e-3);
    // At 800x480 the scale is 1, so the button stands at 400 + 100 = 500. No frame runs in
    // between: the new size must show as soon as the centre is asked for.
    h.engine->screen().resize(800, 480);
    EXPECT_NEAR(centreOf(h, "btnNo").x, 500, 1e-3);
}

TEST(Ui, ACanvasThatFollowsAThingStandsAtItsPointAtTheInterfacesSize) {
    EngineHarness h([](engine::Scene& s) {
        auto& thing = s.createObject("Thing");
        thing.transform().setPosition({2, 1, 0});
        auto& canvas = s.createObject("Label", &thing);
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>().follow = thing;
        element(s, "Tag", canvas, {0, 30}, {80, 40}).addComponent<engine::Button>();
    });
    auto& camera = *h.engine->mainCamera();
    // Maps two opposite corners to the screen and returns their midpoint and their distance in x,
    // so place and size can be checked apart. It is worked out anew at each call.
    const auto tag = [&h] {
        const auto* r = h.scene().find("Tag")->getComponent<engine::RectTransform>();
        const engine::Vec2 a = r->localToScreen().apply({r->rect().x, r->rect().y});
        const engine::Vec2 b = r->localToScreen().apply({r->rect().xMax(), r->rect().yMax()});
        return std::pair{(a + b) * 0.5F, b.x - a.x};
    };
    // The thing stands at (2, 1) of a view 10 units high: 72 pixels a unit; the tag 30 units above it.
    EXPECT_NEAR(tag().first.x, 640 + 2 * 72, 1e-2);
    // One world unit up is 72 pixels and 30 canvas units are 45, so the tag's centre is at 360 -
    // 72 - 45 = 243.
    EXPECT_NEAR(tag().first.y, 360 - 72 - 30 * 1.5, 1e-2);
    EXPECT_TRUE(h.engine->ui().isOverUi(tag().first));
    h.scene().find("Thing")->transform().setPosition({-1, 0, 0});
    EXPECT_NEAR(tag().first.x, 640 - 72, 1e-2);
    // A closer view moves the thing's point, not the tag's size.
    camera.orthographicSize = 2.5F;
    // The size is half the view's height: 2.5 shows 5 units on 720 pixels, or 144 a unit, which
    // puts the thing at 496. The tag stays 80 * 1.5 = 120 pixels wide.
    EXPECT_NEAR(tag().first.x, 640 - 144, 1e-2);
    EXPECT_NEAR(tag().second, 80 * 1.5, 1e-2);
}

TEST(Ui, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Screenful counts;
    EngineHarness h([&](engine::Scene& s) { buildButtons(s, counts); });
    const engine::Vec2 ok = centreOf(h, "btnOk");
    const engine::Vec2 no = centreOf(h, "btnNo");
    pressAt(h, ok);
    releaseAt(h, ok);
    EXPECT_EQ(counts.okClicks, 1);
    pressAt(h, ok);
    releaseAt(h, no);  // pressed on one, released on another
    pressAt(h, ok);
    releaseAt(h, {5, 5});  // released on empty screen
    EXPECT_EQ(counts.okClicks, 1);
    EXPECT_EQ(counts.noClicks, 0);
    // The same press and release that counted at the start of the test must now leave the count
    // alone.
    h.scene().find("btnOk")->getComponent<engine::Button>()->interactable = false;
    pressAt(h, ok);
    releaseAt(h, ok);
    EXPECT_EQ(counts.okClicks, 1);
}

TEST(Ui, AQuickClickWithinOneFrameStillClicks) {
    Screenful counts;
    EngineHarness h([&](engine::Scene& s) { buildButtons(s, counts); });
    const engine::Vec2 ok = centreOf(h, "btnOk");
    // Press and release both arrive before any frame, so looking only at the pointer's state once
    // a frame would find it up and miss the click.
    h.engine->input().pointerMoved(ok);
    h.engine->input().pointerPressed(ok);
    h.engine->input().pointerReleased(ok);
    h.frames(2);
    EXPECT_EQ(counts.okClicks, 1);
}

// A pointer that moves with no press held enters and leaves the controls under it; a held press, which
// may be a drag, hovers nothing.
TEST(Ui, AMovingPointerEntersAndLeavesTheControlsUnderIt) {
    Screenful counts;
    std::vector<std::string> events;
    EngineHarness h([&](engine::Scene& s) {
        buildButtons(s, counts);
        for (const char* name : {"btnOk", "btnNo"}) {
            auto& trigger = s.find(name)->addComponent<engine::EventTrigger>();
            // The name is captured by value, since the loop variable is gone when the callback
            // runs; events is shared by reference to keep one order across both buttons.
            trigger.pointerEnter.emplace_back([&events, name](const engine::PointerEvent&) {
                events.push_back(std::string("enter ") + name);
            });
            trigger.pointerExit.emplace_back([&events, name](const engine::PointerEvent&) {
                events.push_back(std::string("exit ") + name);
            });
        }
    });
    const engine::Vec2 ok = centreOf(h, "btnOk");
    const engine::Vec2 no = centreOf(h, "btnNo");
    const auto moveTo = [&h](engine::Vec2 p) {
        h.engine->input().pointerMoved(p);
        h.frames(1);
    };
    moveTo(ok);
    // Three pixels aside is still inside the button, which reaches 60 pixels to each side, so this
    // move adds no event.
    moveTo(ok + engine::Vec2{3, 0});
    moveTo(no);
    moveTo({5, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"enter btnOk", "exit btnOk", "enter btnNo", "exit btnNo"}));

    events.clear();
    // The press begins on empty screen and is carried onto the button. Neither that move nor the
    // release over it may count as an enter or a click.
    pressAt(h, {5, 5});
    moveTo(ok);
    releaseAt(h, ok);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(counts.okClicks, 0);
}

TEST(Ui, OverUiFollowsTheVisibleGraphics) {
    Screenful counts;
    EngineHarness h([&](engine::Scene& s) { buildButtons(s, counts); });
    const engine::Vec2 ok = centreOf(h, "btnOk");
    EXPECT_TRUE(h.engine->ui().isOverUi(ok));
    EXPECT_FALSE(h.engine->ui().isOverUi({5, 5}));
    // Hiding the button takes effect at once, with no frame in between.
    h.scene().find("btnOk")->setActive(false);
    EXPECT_FALSE(h.engine->ui().isOverUi(ok));
}

TEST(Ui, ADragThatBelongsToAScrollListCancelsTheClick) {
    Screenful counts;
    int scrolled = 0;
    EngineHarness h([&](engine::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& list = element(s, "list", canvas, {0, 0}, {200, 200});
        auto& scroll = list.addComponent<engine::ScrollList>();
        auto& content = s.createObject("content", &list);
        auto& contentRect = content.addComponent<engine::RectTransform>();
        // Stretches the content along the list's top edge: as wide as the list and 600 high, which
        // leaves 400 units beyond the list's 200 to scroll through.
        contentRect.anchorMin = {0, 1};
        contentRect.anchorMax = {1, 1};
        contentRect.pivot = {0.5F, 1};
        contentRect.sizeDelta = {0, 600};
        scroll.content = contentRect;
        auto& entry = element(s, "entry", content, {0, -50}, {150, 60});
        // Measured from the content's top, -50 puts the entry inside the visible part. From the
        // default centre it would lie 350 units down, outside the list.
        entry.getComponent<engine::RectTransform>()->anchorMin = {0.5F, 1};
        entry.getComponent<engine::RectTransform>()->anchorMax = {0.5F, 1};
        entry.addComponent<engine::Button>().addListener([&counts] { ++counts.okClicks; });
        auto& trigger = entry.addComponent<engine::EventTrigger>();
        // Counts presses that reach the entry, so that a missing click later can be put down to
        // the drag and not to a press that missed.
        trigger.pointerDown.push_back([&scrolled](const engine::PointerEvent&) { ++scrolled; });
    });
    const engine::Vec2 at = centreOf(h, "entry");
    pressAt(h, at);
    EXPECT_EQ(scrolled, 1);  // the press reached the entry
    // The content follows the pointer, so the release still falls on the entry it pressed; only
    // the drag stands in the way of a click.
    h.engine->input().pointerMoved(at + engine::Vec2{0, -60});
    h.frames(1);
    releaseAt(h, at + engine::Vec2{0, -60});
    EXPECT_EQ(counts.okClicks, 0);
    // Moved up by 60 px = 40 canvas units at a scale of 1.5.
    EXPECT_NEAR(h.scene().find("content")->getComponent<engine::RectTransform>()->anchoredPosition.y, 40.0F,
                1e-3);
}

// Logs the calls in the order they come, so a test can compare the whole sequence and not just
// totals.
class Touchable : public engine::Component {
  public:
    std::vector<std::string> events;
    void onMouseDown() override { events.emplace_back("down"); }
    void onMouseUp() override { events.emplace_back("up"); }
    void onMouseUpAsButton() override { events.emplace_back("click"); }
};

TEST(Ui, ObjectsUnderThePointerAreToldOfPressAndRelease) {
    EngineHarness h([](engine::Scene& s) {
        auto& barn = s.createObject("barn");
        barn.transform().setPosition({2, 1, 0});
        barn.addComponent<engine::ContactArea>().size = {2, 2};
        barn.addComponent<Touchable>();
    });
    auto* barn = h.scene().find("barn")->getComponent<Touchable>();
    // The camera shows 10 units of height on 720 px: 72 px a unit, the origin at the centre.
    const engine::Vec2 onBarn{640 + 2 * 72, 360 - 72};
    pressAt(h, onBarn);
    releaseAt(h, onBarn);
    pressAt(h, onBarn);
    releaseAt(h, {10, 10});
    // The release at (10, 10) is off the barn, which covers 144 pixels a side around (784, 288).
    // The pressed object still hears "up", but "click" follows only when the release is over it.
    EXPECT_EQ(barn->events, (std::vector<std::string>{"down", "up", "click", "down", "up"}));

    // A press that wanders past the slop is a drag, even back where it began: no click. A wobble is
    // still a tap.
    barn->events.clear();
    pressAt(h, onBarn);
    // One pixel past the slop makes it a drag for the rest of the press, so coming back to the
    // start does not undo it.
    h.engine->input().pointerMoved(onBarn + engine::Vec2{engine::Input::kDragSlop + 1, 0});
    h.frames(1);
    EXPECT_TRUE(h.engine->input().pointerDragged());
    releaseAt(h, onBarn);
    pressAt(h, onBarn);
    // A new press starts with the drag mark cleared.
    EXPECT_FALSE(h.engine->input().pointerDragged());
    releaseAt(h, onBarn + engine::Vec2{0, engine::Input::kDragSlop - 1});
    EXPECT_EQ(barn->events, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

}  // namespace

namespace {

TEST(Ui, GridLayoutKeepsTightAroundTheShownCells) {
    EngineHarness h([](engine::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& menu = element(s, "menu", canvas, {0, 0}, {500, 500});
        for (int i = 0; i < 5; ++i)
            element(s, "cell" + std::to_string(i), menu, {0, 0}, {40, 40});
        auto& grid = menu.addComponent<engine::GridLayout>();
        grid.cellSize = {40, 40};
        grid.spacing = 10;
        grid.padding = 5;
        grid.columns = 3;
    });
    engine::GameObject& menu = *h.scene().find("menu");
    const auto rect = [&](const char* name) {
        return h.scene().find(name, true)->getComponent<engine::RectTransform>();
    };
    // The grid arranges its cells when a frame runs, so sizes and positions are read only after
    // one.
    h.frames(1);
    // Each cell takes 40 + 10 units, less the gap after the last, plus 5 of padding on both sides:
    // three columns and two rows give 150 by 100, in place of the 500 by 500 it began with.
    EXPECT_EQ(rect("menu")->sizeDelta, (engine::Vec2{3 * 50 - 10 + 10, 2 * 50 - 10 + 10}));
    // In a menu 150 by 100 the first row's centres are at x = -50, 0 and 50, with y = 25.
    EXPECT_EQ(rect("cell0")->anchoredPosition, (engine::Vec2{-50, 25}));
    EXPECT_EQ(rect("cell4")->anchoredPosition, (engine::Vec2{25, -25}));  // the second row of two, centred
    for (int i = 1; i < 5; ++i)
        menu.child(static_cast<size_t>(i))->setActive(false);
    h.frames(1);
    // Hidden cells take no room: with cell0 alone the grid shrinks to one column and one row, 40 +
    // 10 = 50 each way, and the cell moves to the centre.
    EXPECT_EQ(rect("menu")->sizeDelta, (engine::Vec2{50, 50}));
    EXPECT_EQ(rect("cell0")->anchoredPosition, (engine::Vec2{0, 0}));
}

}  // namespace
