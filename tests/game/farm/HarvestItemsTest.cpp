/*
 * Checks which picture farm items, flying harvest icons, product tokens and queue slots take from
 * the names or ids they are given, and where the icons fly. Tests that place objects build their
 * own FarmFixture, name or spawn the objects, then step frames or seconds before reading sprites
 * and positions. The queue panel is called directly and read back at once, with no frame in
 * between.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FlashItem.hpp"
#include "game/farm/Havert.hpp"
#include "game/farm/Item.hpp"
#include "game/popups/Wait.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

// The name is set before the caller runs a frame, so whatever picks the picture from the name
// during that frame already sees the final one.
engine::GameObject& made(FarmFixture& f, const char* path, const std::string& name) {
    engine::GameObject* o = f.h.engine().templates().instantiate(path, engine::Vec3{0, 0, 0});
    EXPECT_NE(o, nullptr) << path;
    o->setName(name);
    return *o;
}

// Returns a copy, so a value read before a frame can be compared with the sprite after it.
std::string sprite(const engine::GameObject& o) {
    return o.getComponent<engine::SpriteRenderer>()->sprite;
}

TEST(HarvestItems, TheDraggedItemShowsWhatItIsNamedAfter) {
    FarmFixture f("item-pictures");
    // Two names do not match their picture: TAcuu shows Sheep Feed, and Firework shares the
    // Gunpowder icon.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Lavender", "icon:Lavender"},   {"Cut", "icon:Cut"},
        {"ThuHoach", "icon:ThuHoach"},   {"TAcuu", "icon:Sheep Feed"},
        {"Fish Feed", "icon:Fish Feed"}, {"Cake 3", "icon:Cake 3"},
        {"Popcorn 1", "icon:Popcorn 1"}, {"Smack", "icon:Smack"},
        {"Shovel", "icon:Shovel"},       {"Firework", "icon:Gunpowder"},
        {"Gunpowder", "icon:Gunpowder"}};
    std::vector<engine::GameObject*> items;
    for (const auto& c : cases)
        items.push_back(&made(f, "Item/Item", c.first));
    // A name with no picture of its own must keep the sprite the template came with, so that
    // sprite is read before the first frame.
    engine::GameObject& stranger = made(f, "Item/Item", "Pebble");
    const std::string before = sprite(stranger);
    f.h.frames(1);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(sprite(*items[i]), cases[i].second) << cases[i].first;
    EXPECT_EQ(sprite(stranger), before);
    EXPECT_TRUE(f.ui->isCheckUI);
}

TEST(HarvestItems, HarvestIconsFlyToTheirStoreAndVanishAfterTwoSeconds) {
    FarmFixture f("flights");
    game::FlashItem& flash = *game::FlashItem::Instance();
    const engine::Vec3 start{3, -3, 0};
    // The argument names the source, not always the product: Chicken yields an Egg icon, while
    // Cheese and Corn show themselves.
    engine::GameObject* egg = flash.FlashHavert(start, "Chicken");
    engine::GameObject* cheese = flash.FlashHavert(start, "Cheese");
    engine::GameObject* corn = flash.FlashHavert(start, "Corn");
    engine::GameObject* apples = flash.FlashHavert(start, "AppleTree");
    engine::GameObject* stranger = flash.FlashHavert(start, "Pebble");
    const engine::Vec2 barn = f.h.scene().find("Nhathucpham")->transform().position().xy();
    const engine::Vec2 silo = f.h.scene().find("Nhaluongthuc")->transform().position().xy();
    // At 1.9 of the two seconds the icons still exist and lie within one unit of their goal. The
    // reads through the five pointers come before the next 0.2 s, which takes the flight to 2.1 s
    // and removes the icons.
    f.h.seconds(1.9);
    EXPECT_EQ(sprite(*egg), "icon:Egg");
    EXPECT_EQ(sprite(*cheese), "icon:Cheese");
    EXPECT_EQ(sprite(*corn), "icon:Corn");
    EXPECT_LT(engine::Vec2::distance(egg->transform().position().xy(), barn), 1.0F);
    EXPECT_LT(engine::Vec2::distance(cheese->transform().position().xy(), barn), 1.0F);
    EXPECT_LT(engine::Vec2::distance(corn->transform().position().xy(), silo), 1.0F);
    EXPECT_EQ(sprite(*apples), "icon:AppleTree");
    EXPECT_LT(engine::Vec2::distance(apples->transform().position().xy(), silo), 1.0F);
    EXPECT_EQ(stranger->transform().position(), start);
    f.h.seconds(0.2);
    EXPECT_EQ(f.h.scene().findObjectOfType<game::Havert>(true), nullptr);
}

TEST(HarvestItems, ADraggedItemIsMadeUnderTheFingerAndTouchesNothingElse) {
    FarmFixture f("under-finger");
    f.silo->numberLuaMi = 5;
    // A plot in the middle of the screen, where the world's origin is.
    game::Dat& middle = f.plot(2);
    const engine::Vec3 farm = middle.gameObject().parent()->parent()->transform().position();
    // Cancels the farm's offset: with the farm at (4, -2) the local position is (-4, 2), which
    // sums to the origin. This counts on the parent in between adding no offset or scale.
    middle.transform().setLocalPosition({-farm.x, -farm.y, 0});
    ASSERT_TRUE(f.h.tap("plot:0"));
    f.drag({"panel:Wheat", "plot:0"});
    EXPECT_TRUE(f.plot(0).state);
    // An item that first appeared at the origin and only then moved to the finger would have sown
    // this plot on the way.
    EXPECT_FALSE(middle.state);
}

TEST(HarvestItems, AProductTokenShowsItsProduct) {
    FarmFixture f("token");
    engine::GameObject& token = made(f, "Item/Food", "Brown Sugar");
    f.h.frames(1);
    EXPECT_EQ(sprite(token), "token:Brown Sugar");
}

TEST(HarvestItems, TheQueuePanelShowsTheSlotsOfTheMachine) {
    constexpr game::ItemId Bread = game::ItemId::Bread;
    FarmFixture f("queue");
    game::Wait& queue = *game::Wait::Instance();
    // With 3, the first two entries are drawn as slots, Bread and Empty. The third button shows
    // "them" although its entry is empty too, and the last two buttons are hidden.
    queue.ChangedReceive(&f.plot(0).gameObject(),
                         {Bread, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 3);
    EXPECT_EQ(queue.nContainer, "Wait3");
    const std::array<const char*, 3> icons{"icon:Bread", "icon:Empty", "icon:them"};
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(queue.spriteWait[i]->sprite, icons[i]) << i;
    EXPECT_TRUE(queue.buttonWait[2]->activeSelf());
    EXPECT_FALSE(queue.buttonWait[3]->activeSelf());
    EXPECT_FALSE(queue.buttonWait[4]->activeSelf());

    // With 6, all five buttons are shown and the last one draws its product instead of "them".
    queue.ChangedReceive(&f.plot(0).gameObject(),
                         {Bread, game::ItemId::Wafers, Bread, game::ItemId::Biscuit, Bread}, 6);
    for (const auto& button : queue.buttonWait)
        EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(queue.spriteWait[4]->sprite, "icon:Bread");

    engine::Image& image = *queue.spriteWait[0];
    queue.ChangedSpriteItem(&image, "CoffeeTree");
    EXPECT_EQ(image.sprite, "icon:CoffeeTree");
    // An unknown name leaves the image as it was, so the coffee tree stays.
    queue.ChangedSpriteItem(&image, "Pebble");
    EXPECT_EQ(image.sprite, "icon:CoffeeTree");
    // Names and sprites must stay equal in number, so adding one without the other fails here.
    EXPECT_EQ(game::Wait::IconNames().size(), queue.spriteItem.size());
}

}  // namespace
