/*
 * Registers the templates of the farm's short-lived objects and passes on to HavocTemplates for
 * the clearing effects. Each build function makes a fresh object, adds its component and fills
 * that component's lists of picture names from the FarmItems catalogue. The order of those lists
 * matters, since a picture is known only by its place in its list.
 */
#include "game/scenes/ItemTemplates.hpp"

#include <span>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/Food.hpp"
#include "game/farm/Havert.hpp"
#include "game/farm/Item.hpp"
#include "game/farm/StarFlash.hpp"
#include "game/scenes/HavocTemplates.hpp"

namespace game {
namespace {

using C = ConstGame;

// Gives one picture name for each item, in the same order, so the index of an item in the list is
// also the index of its picture.
std::vector<std::string> icons(std::span<const ItemId> items) {
    std::vector<std::string> pictures;
    pictures.reserve(items.size());
    for (ItemId item : items)
        pictures.push_back(FarmItems::Icon(item));
    return pictures;
}

// The goods of the six machines after the feed mill, and of every machine for those without a list of
// their own, which the dragged item and the harvest icon share.
template <class Pictures>
void machineGoods(Pictures& p) {
    // Filled by field name, so Item and Havert must both keep these seven fields; renaming one in
    // a single class stops the build.
    p.foodSugar = icons(FarmItems::ProductsOf(C::SUGARMILL));
    p.foodDaily = icons(FarmItems::ProductsOf(C::DAILYMACKER));
    p.foodBackery = icons(FarmItems::ProductsOf(C::BACKERY));
    p.foodLoom = icons(FarmItems::ProductsOf(C::LOOM));
    p.foodPie = icons(FarmItems::ProductsOf(C::PIEMACKER));
    p.foodPopcorn = icons(FarmItems::ProductsOf(C::POPCORNMACKER));
    p.goods = icons(FarmItems::Products());
}

engine::SpriteRenderer& effect(engine::GameObject& object, const std::string& sprite, float size) {
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.size = {size, size};
    r.sortingLayer = "Effects";
    return r;
}

engine::GameObject& buildItem(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Item");
    auto& item = o.addComponent<Item>();
    item.spriteRender = effect(o, FarmItems::Icon(C::CUT), 0.9F);
    auto& area = o.addComponent<engine::ContactArea>();
    area.shape = engine::ContactArea::Shape::Circle;
    // The circle is 0.6 across, two thirds of the 0.9 picture drawn over it.
    area.radius = ItemTemplates::kItemRadius;
    o.addComponent<engine::Body>();
    item.foodPlant = icons(FarmItems::Crops());
    item.cut = FarmItems::Icon(C::CUT);
    item.thuhoach = FarmItems::Icon("ThuHoach");
    item.animals = icons(FarmItems::Feeds());
    machineGoods(item);
    // This order sets the indices in foodObject: saw 0, poleax 1, shovel 2, gunpowder 3.
    const ItemId tools[] = {ItemId::Saw, ItemId::Poleax, ItemId::Shovel, ItemId::Gunpowder};
    item.foodObject = icons(tools);
    return o;
}

engine::GameObject& buildHavert(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Havert");
    auto& icon = o.addComponent<Havert>();
    // The Empty icon stands in until a real picture is chosen from the lists below.
    icon.spriteRender = effect(o, FarmItems::Icon("Empty"), 0.8F);
    icon.foodPlant = icons(FarmItems::Crops());
    icon.fruits = icons(FarmItems::Fruits());
    icon.animals = icons(FarmItems::AnimalProducts());
    // The mill is filled in here because machineGoods leaves it out.
    icon.foodMill = icons(FarmItems::ProductsOf(C::MILL));
    machineGoods(icon);
    return o;
}

engine::GameObject& buildFood(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Food");
    auto& token = o.addComponent<Food>();
    token.spriteRender = effect(o, FarmItems::Icon("Empty"), 0.8F);
    // Runs through the same product list as the goods field in machineGoods, so an index means the
    // same product in both, but the names carry the token prefix in place of the icon picture.
    for (ItemId product : FarmItems::Products())
        token.spriteFood.push_back("token:" + std::string(ItemKinds::NameOf(product)));
    return o;
}

engine::GameObject& buildStar(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Star");
    effect(o, "Star", 1.2F);
    o.addComponent<StarFlash>();
    return o;
}

}  // namespace

void ItemTemplates::Register(engine::Engine& engine) {
    engine::TemplateRegistry& templates = engine.templates();
    templates.registerTemplate("Item/Item", buildItem);
    templates.registerTemplate("Item/Havert", buildHavert);
    templates.registerTemplate("Item/Food", buildFood);
    templates.registerTemplate("Star", buildStar);
    // Included here so that one call to Register covers the clearing effects too.
    HavocTemplates::Register(engine);
}

}  // namespace game
