/*
 * Creates scene objects and gives them sprites and contact areas; thing does all three steps in a
 * row. An object has to be in its place before it gets its sprite, because the drawing order is
 * worked out from its position once and does not follow later moves.
 */
#include "game/scenes/WorldBuilder.hpp"

#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "game/catalogue/FarmLayout.hpp"

namespace game {

engine::GameObject& WorldBuilder::object(engine::GameObject* parent, const std::string& name,
                                         engine::Vec2 position) {
    engine::GameObject& o = scene_.createObject(name, parent);
    o.transform().setLocalPosition(engine::Vec3(position));
    return o;
}

// The foot is half the height below the position: a picture 2 high at y 5 is sorted by y 4. A
// positive or negative lift is handed on to OrderFor with it.
engine::SpriteRenderer& WorldBuilder::sprite(engine::GameObject& object, const std::string& sprite,
                                             engine::Vec2 size, int lift) {
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    // Sorted by the foot of the picture, so taller things still stand behind what is in front of them.
    r.sortingOrder = FarmLayout::OrderFor(object.transform().position().y - size.y * 0.5F, lift);
    return r;
}

engine::ContactArea& WorldBuilder::area(engine::GameObject& object, engine::Vec2 size, engine::Vec2 offset) {
    auto& a = object.addComponent<engine::ContactArea>();
    a.size = size;
    a.offset = offset;
    return a;
}

engine::GameObject& WorldBuilder::thing(engine::GameObject* parent, const std::string& name,
                                        engine::Vec2 position, const std::string& spriteName,
                                        engine::Vec2 size) {
    engine::GameObject& o = object(parent, name, position);
    sprite(o, spriteName, size);
    // The touch area is nine tenths of the picture each way, so a 2 by 1 picture is touched within
    // 1.8 by 0.9.
    area(o, size * 0.9F);
    return o;
}

}  // namespace game
