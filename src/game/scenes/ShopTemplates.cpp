/*
 * Registers a template for each entry of the shop catalogue, under its folder and kind joined
 * together, and one more for the effect of putting something down. A template is a function that
 * is given a scene and assembles an object in it. A catalogue template looks its kind up among the
 * animals to choose the size, picture and moving component, and adds a footprint that matches the
 * touch area.
 */
#include "game/scenes/ShopTemplates.hpp"

#include <array>
#include <numbers>
#include <string>

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/scenes/PoolLooks.hpp"
#include "game/shop/CarriedCopy.hpp"
#include "game/shop/MoveAnimalShopOut.hpp"
#include "game/shop/MoveFlash.hpp"
#include "game/shop/MoveRemainShopOut.hpp"
#include "game/shop/MoveUp.hpp"

namespace game {
namespace {

// Carried copies are drawn over the farm, with the dragged items.
constexpr const char* kCarriedLayer = "Effects";

engine::SpriteRenderer& picture(engine::GameObject& o, const std::string& sprite, engine::Vec2 size,
                                int order) {
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingLayer = kCarriedLayer;
    r.sortingOrder = order;
    return r;
}

// The ground the copy takes: its touch area, drawn under it.
void touchArea(engine::Scene& scene, engine::GameObject& copy, engine::Vec2 size, int order) {
    // The contact area and the drawn footprint share one size, so the player sees the ground that
    // is tested. The footprint sits one order below the picture: 9 under an animal's 10, -1 under
    // a building's 0.
    copy.addComponent<engine::ContactArea>().size = size;
    engine::GameObject& foot = scene.createObject(CarriedCopy::kFootprint, &copy);
    picture(foot, "Footprint", size, order - 1).color = CarriedCopy::kFreeGround;
}

// A copy looks as its kind will look on the farm, with the same touch area.
engine::GameObject& copyOf(engine::Scene& scene, const ShopEntry& entry) {
    engine::GameObject& o = scene.createObject(std::string(entry.kind));
    o.setTag(std::string(entry.tag()));
    // A kind the animal table does not know falls through to the pool looks below.
    if (const AnimalKind* animal = AnimalKinds::Find(entry.kind)) {
        const engine::Vec2 size = FarmLayout::AnimalSize(animal->pen);
        picture(o, std::string(entry.kind) + "_Idle", size, 10);
        touchArea(scene, o, size * 0.85F, 10);
        o.addComponent<MoveAnimalShopOut>();
        return o;
    }
    const PoolLooks::Look look = PoolLooks::Of(entry.kind);
    picture(o, look.sprite, look.size, 0);
    touchArea(scene, o, look.size * 0.9F, 0);
    o.addComponent<MoveRemainShopOut>();
    return o;
}

// Five sparkles come out round the spot, one after another, once a coin has floated off it.
engine::GameObject& placed(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Placed");
    o.addComponent<MoveFlash>();
    for (int i = 0; i < 5; ++i) {
        // The angles run from 0.15 to 0.85 of pi, an arch from right to left: the middle sparkle
        // (i = 2) is at half pi, so it stands at (0, 1.5).
        const float a = std::numbers::pi_v<float> * (0.15F + 0.175F * static_cast<float>(i));
        engine::GameObject& sparkle = scene.createObject("Sparkle", &o);
        sparkle.transform().setLocalPosition({1.3F * std::cos(a), 0.4F + 1.1F * std::sin(a), 0});
        picture(sparkle, "Sparkle", {0.7F, 0.7F}, 20 + i);
        sparkle.setActive(false);
    }
    engine::GameObject& coin = scene.createObject("Coin", &o);
    coin.transform().setLocalPosition({0, 0.6F, 0});
    picture(coin, "icon:Gold", {0.8F, 0.8F}, 30);
    coin.addComponent<MoveUp>();
    return o;
}

}  // namespace

void ShopTemplates::Register(engine::Engine& engine) {
    engine::TemplateRegistry& templates = engine.templates();
    for (const ShopEntry& entry : ShopCatalogue::All()) {
        // The lambda keeps a reference to the catalogue's own entry, not a copy, so the entries
        // must stay in place for as long as the template can be used.
        templates.registerTemplate(
            std::string(entry.folder()) + std::string(entry.kind),
            [&entry](engine::Scene& scene) -> engine::GameObject& { return copyOf(scene, entry); });
    }
    templates.registerTemplate(CarriedCopy::kPlacedEffect, placed);
}

}  // namespace game
