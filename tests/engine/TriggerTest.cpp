/*
 * Checks when contact areas report touching and which area a point query picks. place() builds
 * objects that log their contacts as text, the tests move, resize, deactivate or destroy them
 * directly, and the next frame turns the change into events. The logs are compared in full, so an
 * extra or missing event fails as well. A pair of areas is followed only if a body is involved.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// Keeps the events in the order they arrive, each with the name of the other side, so one list
// shows both sequence and partner.
class ContactLog : public engine::Component {
  public:
    std::vector<std::string> events;
    void onTriggerEnter(engine::ContactArea& other) override {
        events.push_back("enter " + other.objectName());
    }
    void onTriggerStay(engine::ContactArea& other) override {
        events.push_back("stay " + other.objectName());
    }
    void onTriggerExit(engine::ContactArea& other) override {
        events.push_back("leave " + other.objectName());
    }
};

// The area is a square of side 1 centred on the object, so it reaches 0.5 to each side. Without
// `moving` it has no body and can be touched only by an area that has one.
engine::GameObject& place(engine::Scene& s, const std::string& name, engine::Vec2 at, bool moving) {
    auto& o = s.createObject(name);
    o.transform().setPosition(engine::Vec3(at));
    o.addComponent<engine::ContactArea>().size = {1, 1};
    o.addComponent<ContactLog>();
    if (moving) o.addComponent<engine::Body>();
    return o;
}

TEST(Triggers, EnterStayAndLeaveAsABodyCrossesAnArea) {
    EngineHarness h([](engine::Scene& s) {
        place(s, "plot", {0, 0}, false);
        place(s, "item", {-3, 0}, true);
    });
    engine::GameObject& item = *h.scene().find("item");
    auto* plotLog = h.scene().find("plot")->getComponent<ContactLog>();
    auto* itemLog = item.getComponent<ContactLog>();
    h.frames(1);
    EXPECT_TRUE(plotLog->events.empty());
    // The item now covers 0 to 1 and the plot -0.5 to 0.5. The first of the two frames gives the
    // enter, the second the stay.
    item.transform().setPosition({0.5F, 0, 0});
    h.frames(2);
    item.transform().setPosition({3, 0, 0});
    h.frames(1);
    // The frame in which they part brings a leave and no further stay.
    EXPECT_EQ(plotLog->events, (std::vector<std::string>{"enter item", "stay item", "leave item"}));
    EXPECT_EQ(itemLog->events, (std::vector<std::string>{"enter plot", "stay plot", "leave plot"}));
}

TEST(Triggers, AreasWithoutBodiesNeverTouch) {
    EngineHarness h([](engine::Scene& s) {
        place(s, "a", {0, 0}, false);
        // The areas overlap by 0.8, so it is the lack of a body, not distance, that keeps them
        // from touching.
        place(s, "b", {0.2F, 0}, false);
    });
    h.frames(3);
    EXPECT_TRUE(h.scene().find("a")->getComponent<ContactLog>()->events.empty());
    EXPECT_EQ(h.engine->physics().contactCount(), 0U);
}

TEST(Triggers, ABodyDeactivatedWhileTouchingLeavesTheOtherSide) {
    EngineHarness h([](engine::Scene& s) {
        place(s, "plot", {0, 0}, false);
        place(s, "item", {0.3F, 0.3F}, true);
    });
    engine::GameObject& item = *h.scene().find("item");
    auto* plotLog = h.scene().find("plot")->getComponent<ContactLog>();
    h.frames(2);
    item.setActive(false);
    // The leave comes once, though two frames pass, and the contact is dropped from the count.
    h.frames(2);
    EXPECT_EQ(plotLog->events, (std::vector<std::string>{"enter item", "stay item", "leave item"}));
    EXPECT_EQ(h.engine->physics().contactCount(), 0U);
    item.setActive(true);
    h.frames(1);
    // The contact was forgotten, so coming back counts as a new enter and not as a stay.
    EXPECT_EQ(plotLog->events.back(), "enter item");
}

TEST(Triggers, ADestroyedBodyLeavesAndIsForgotten) {
    EngineHarness h([](engine::Scene& s) {
        place(s, "plot", {0, 0}, false);
        place(s, "item", {0, 0}, true);
    });
    auto* plotLog = h.scene().find("plot")->getComponent<ContactLog>();
    h.frames(1);
    h.scene().find("item")->destroy();
    h.frames(2);
    // There is no stay, as only one frame ran before the item was destroyed. Its name must still
    // be known when the leave is reported.
    EXPECT_EQ(plotLog->events, (std::vector<std::string>{"enter item", "leave item"}));
}

TEST(Triggers, AnAreaTouchesWhereItsParentMovedItAndAsLargeAsItIsNow) {
    EngineHarness h([](engine::Scene& s) {
        auto& pen = s.createObject("pen");
        // The pen stands at the origin, so the trough's own position is the same before and after
        // it gets a parent.
        place(s, "trough", {0, 0}, false).setParent(&pen);
        place(s, "item", {3, 0}, true);
    });
    engine::GameObject& pen = *h.scene().find("pen");
    auto& trough = *pen.findChild("trough")->getComponent<engine::ContactArea>();
    auto* troughLog = trough.gameObject().getComponent<ContactLog>();
    h.frames(1);
    EXPECT_EQ(trough.worldBounds().center(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(troughLog->events.empty());
    // Only the parent moves; the trough goes with it to x = 3, where it meets the item.
    pen.transform().setPosition({3, 0.25F, 0});
    h.frames(1);
    EXPECT_EQ(trough.worldBounds().center(), (engine::Vec2{3, 0.25F}));
    EXPECT_EQ(troughLog->events, (std::vector<std::string>{"enter item"}));
    pen.transform().setPosition({5, 0, 0});
    h.frames(1);
    EXPECT_EQ(troughLog->events.back(), "leave item");
    // Centred on x = 5, a width of 4.5 reaches back to 2.75, past the item's right edge at 3.5.
    // The size alone changes, and the next frame must notice it.
    trough.size = {4.5F, 1};  // now reaching back to the item
    h.frames(1);
    EXPECT_EQ(trough.worldBounds().width, 4.5F);
    EXPECT_EQ(troughLog->events.back(), "enter item");
}

TEST(Triggers, PointQueryFindsTheAreaDrawnOnTop) {
    EngineHarness h([](engine::Scene& s) {
        auto& low = place(s, "ground", {0, 0}, false);
        low.getComponent<engine::ContactArea>()->size = {10, 10};
        auto& high = place(s, "barn", {1, 1}, false);
        // Barn and ground overlap around (1, 1), and this order decides between them.
        high.addComponent<engine::SpriteRenderer>().sortingOrder = 5;
        auto& round = s.createObject("pond");
        round.transform().setPosition({-3, -3, 0});
        auto& circle = round.addComponent<engine::ContactArea>();
        circle.shape = engine::ContactArea::Shape::Circle;
        circle.radius = 1;
    });
    const engine::Physics2D& physics = h.engine->physics();
    EXPECT_EQ(physics.overlapPoint({1.2F, 1.2F})->objectName(), "barn");
    EXPECT_EQ(physics.overlapPoint({-1, 1})->objectName(), "ground");
    // The point lies about 0.71 from the pond's centre, within its radius of 1.
    EXPECT_EQ(physics.overlapPoint({-3.5F, -3.5F})->objectName(),
              "pond");  // inside the circle and the ground
    EXPECT_EQ(physics.overlapPointAll({-3.5F, -3.5F}).size(), 2U);
    EXPECT_EQ(physics.overlapPoint({20, 20}), nullptr);
    // No frame runs before the next query, so an inactive area has to drop out at once.
    h.scene().find("barn")->setActive(false);
    EXPECT_EQ(physics.overlapPoint({1.2F, 1.2F})->objectName(), "ground");
}

}  // namespace
