/*
 * Registers one template for each clearing effect, all made by the same build function from a row
 * of a constant table. A build creates a root with an ItemHavoc and hangs the burst, the
 * obstacle's ghost, the tool and the flying bits under it, handing each to the component. Nothing
 * is timed or moved here: the component receives the motion, the burst time and the references.
 * The blast alone takes a longer path, with several sprays, dust and a flash.
 */
#include "game/scenes/HavocTemplates.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/ItemHavoc.hpp"
#include "game/scenes/ParticleLook.hpp"

namespace game {
namespace {

using Motion = ItemHavoc::Motion;

// How each effect looks: the tool at work (for the blast, the charge), what flies off and which way,
// what the obstacle bursts into when it goes, where (in obstacle heights from its middle: a felled tree
// bursts where its crown came down), how long in that is, and the sound of it.
struct Look {
    // Serves twice: as the last part of the template's path and as the name of the root object.
    std::string_view effect;
    Motion motion;
    std::string_view tool;
    engine::Vec2 toolAt;
    std::string_view bits;
    engine::Vec2 heading;
    // One sprite for each of the two rays in breakUp; a third entry here would need a third ray
    // there.
    std::array<const char*, 2> pieces;
    engine::Vec2 piecesAt;
    double burstAt;
    const char* sound;
};

constexpr std::array<Look, 5> kLooks{{
    {"Saw",
     Motion::Saw,
     ConstGame::SAW,
     {0.12F, -0.3F},
     "Chip",
     {1.0F, 0.9F},
     {"Leaf", "Chip"},
     {0.42F, -0.4F},
     1.6,
     "ClearWood"},
    {"Poleax",
     Motion::Chop,
     ConstGame::POLEAX,
     {0.28F, -0.22F},
     "Chip",
     {-0.9F, 1.0F},
     {"Leaf", "Chip"},
     {-0.42F, -0.4F},
     1.6,
     "ClearWood"},
    {"Gunpowder",
     Motion::Blast,
     ConstGame::GUNPOWDER,
     {0.0F, -0.2F},
     "Pebble",
     {0.0F, 1.0F},
     {"Pebble", "Pebble"},
     {0.0F, 0.0F},
     0.7,
     "ClearStone"},
    {"ShovelS",
     Motion::Dig,
     ConstGame::SHOVEL,
     {0.32F, 0.05F},
     "Clod",
     {0.6F, 1.0F},
     {"Chip", "Clod"},
     {0.0F, 0.2F},
     1.4,
     "ClearEarth"},
    {"ShovelP",
     Motion::Fill,
     ConstGame::SHOVEL,
     {0.42F, 0.3F},
     "Clod",
     {-1.0F, -0.45F},
     {"Clod", "Splash"},
     {0.0F, 0.0F},
     1.3,
     "ClearEarth"},
}};

// What differs from one spray to the next; the other emitter settings are fixed in spray().
struct Spray {
    std::string_view sprite;
    engine::Vec2 heading;
    float speed;
    float rate;
};

// Returns the renderer so that the caller can set the draw order within the Effects layer: 2 for
// the tool, 3 for the flash above it.
engine::SpriteRenderer& picture(engine::GameObject& o, const std::string& sprite, engine::Vec2 size) {
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingLayer = "Effects";
    return r;
}

// Makes a stopped emitter under the root and records it in havoc.bits, so one effect may have
// several. The emitter is returned so that a caller can change the shared defaults, as the blast
// does for its dust.
engine::ParticleEmitter& spray(engine::Scene& scene, engine::GameObject& root, ItemHavoc& havoc,
                               const Spray& bits) {
    engine::GameObject& o = scene.createObject("Bits", &root);
    auto& e = o.addComponent<engine::ParticleEmitter>();
    e.sprite = std::string(bits.sprite);
    e.direction = bits.heading;
    e.speed = bits.speed;
    e.ratePerSecond = bits.rate;
    e.lifetime = 0.7F;
    e.size = 0.42F;
    e.area = {0.6F, 0.4F};
    e.sortingLayer = "Effects";
    // Without this the bits could start flying as soon as the effect is created, before the tool
    // is at work.
    e.playing = false;
    havoc.bits.emplace_back(e);
    return e;
}

// The obstacle bursts: its pieces fly out all round and fall, with a puff of dust, and its sound.
void breakUp(engine::Scene& scene, engine::GameObject& root, ItemHavoc& havoc, const Look& look) {
    // The two kinds of piece fly out on rays of their own, a quarter turn apart.
    const std::array<engine::Vec2, 2> rays{engine::Vec2{0.0F, 1.0F}, engine::Vec2{0.71F, 0.71F}};
    // The first kind leaves at 4.0 and the second at 3.2, so the two separate as they fly. Each
    // emits for 0.06 s at 260 a second, about 16 pieces in one short burst.
    for (size_t i = 0; i < look.pieces.size(); ++i) {
        havoc.pieces.emplace_back(ParticleLook{.sprite = look.pieces[i],
                                               .direction = rays[i],
                                               .spreadDegrees = 360.0F,
                                               .speed = 4.0F - 0.8F * static_cast<float>(i),
                                               .gravity = 2.4F,
                                               .lifetime = 0.9F,
                                               .emitSeconds = 0.06F,
                                               .ratePerSecond = 260.0F,
                                               .size = 0.62F,
                                               .sortingOrder = 4,
                                               .burst = true}
                                      .AddTo(scene.createObject("Pieces", &root), "Effects"));
    }
    // The puff is slow and large, about 10 clouds (120 a second for 0.08 s), and draws at order 3,
    // under the pieces at 4 and over the tool at 2. It joins havoc.pieces, so it belongs to the
    // burst and not to the working bits.
    havoc.pieces.emplace_back(ParticleLook{.sprite = "Fog",
                                           .color = engine::Color::rgb(240, 232, 214, 190),
                                           .spreadDegrees = 360.0F,
                                           .speed = 0.7F,
                                           .lifetime = 0.8F,
                                           .emitSeconds = 0.08F,
                                           .ratePerSecond = 120.0F,
                                           .size = 1.3F,
                                           .sortingOrder = 3,
                                           .burst = true}
                                  .AddTo(scene.createObject("Puff", &root), "Effects"));
    havoc.burstAt = look.burstAt;
    havoc.piecesAt = look.piecesAt;
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.clip = look.sound;
    sound.volume = 0.8F;
    havoc.sound = sound;
}

engine::GameObject& build(engine::Scene& scene, const Look& look) {
    engine::GameObject& root = scene.createObject(std::string(look.effect));
    auto& havoc = root.addComponent<ItemHavoc>();
    havoc.motion = look.motion;
    havoc.toolAt = look.toolAt;
    breakUp(scene, root, havoc, look);
    // The cleared obstacle is drawn where it stood, among the farm's things.
    engine::GameObject& ghost = scene.createObject("Ghost", &root);
    // No picture or size is given here, since the template knows the effect but not which obstacle
    // is being cleared.
    havoc.ghost = ghost.addComponent<engine::SpriteRenderer>();
    engine::GameObject& tool = scene.createObject("Tool", &root);
    picture(tool, FarmItems::Icon(look.tool), {1.3F, 1.3F}).sortingOrder = 2;
    havoc.tool = tool;
    // The other motions need a single spray and end here, so their havoc.flash stays unset.
    if (look.motion != Motion::Blast) {
        spray(scene, root, havoc, {look.bits, look.heading, 2.6F, 26.0F});
        return root;
    }
    // Rocks fly up and to both sides, and dust hangs where the stone was.
    for (const engine::Vec2 heading :
         {engine::Vec2{0.0F, 1.0F}, engine::Vec2{-1.0F, 0.7F}, engine::Vec2{1.0F, 0.7F}})
        spray(scene, root, havoc, {look.bits, heading, 4.2F, 34.0F});
    // Dust rises at 0.6 for 1.1 s, about 0.7 units, where the rocks' starting speed of 4.2 for 0.7
    // s would carry them almost 3; that is why it seems to hang.
    engine::ParticleEmitter& dust = spray(scene, root, havoc, {"Fog", {0.0F, 1.0F}, 0.6F, 14.0F});
    dust.startColor = engine::Color::rgb(235, 226, 210);
    dust.size = 1.6F;
    dust.lifetime = 1.1F;
    dust.area = {1.4F, 0.6F};
    engine::GameObject& flash = scene.createObject("Flash", &root);
    picture(flash, "Blast", {3.8F, 3.8F}).sortingOrder = 3;
    havoc.flash = flash;
    return root;
}

}  // namespace

void HavocTemplates::Register(engine::Engine& engine) {
    for (const Look& look : kLooks) {
        const std::string path = std::string(ObstacleKinds::kEffectFolder) + std::string(look.effect);
        // The lambda keeps a reference to its row, which is sound because kLooks lives as long as
        // the program. A row copied into a local variable would be gone by the time the template
        // is built.
        engine.templates().registerTemplate(
            path, [&look](engine::Scene& scene) -> engine::GameObject& { return build(scene, look); });
    }
}

}  // namespace game
