#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Affine2.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

class Engine;
class ParticleEmitter;

// One thing to draw, in drawing order. `local` is the item's box in its own units and `toScreen`
// maps that box to screen pixels (y down), so rotation and scale come with it.
struct DrawItem {
    enum class Kind { Sprite, Image, Text, Particles };

    Kind kind = Kind::Sprite;
    Affine2 toScreen;
    Rect local;
    std::optional<Rect> clip;  // screen pixels
    bool world = true;         // drawn under the scene's light (false: user interface)

    std::string sprite;  // a sprite name; empty for a plain colour box
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Images.
    bool filled = false;
    float fillAmount = 1.0F;
    float cornerRadius = 0.0F;
    bool preserveAspect = false;
    bool pressed = false;  // a held button

    // Texts.
    std::string text;
    float fontSize = 0.0F;  // in local units
    TextAlign align = TextAlign::Centre;
    TextDirection direction = TextDirection::Auto;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::black();

    // Particles: the emitter's settings are read while drawing; its play time says what it shows.
    const ParticleEmitter* emitter = nullptr;
    double particleTime = 0.0;
    bool particlesPlaying = false;

    // Two items draw the same pixels.
    bool operator==(const DrawItem&) const = default;
};

// A light for the front end: where it shines on the screen.
struct DrawLight {
    Vec2 screen;
    float radius = 0.0F;  // pixels
    float intensity = 1.0F;
    Color color = Color::white();

    bool operator==(const DrawLight&) const = default;
};

// Everything the screen shows this frame: the background, the world's sprites and world canvases
// (by sorting layer and order), the scene's light, then the overlay canvases.
//
// A window builds one every frame: rebuild() reuses the list's own buffers (items, their texts, the
// sorting scratch), so a steady frame allocates nothing here.
struct DrawList {
    Color background = Color::black();
    // How bright the world is (1 in daylight), the colour of that light, and the colour the world
    // sinks to as the light goes out.
    float ambient = 1.0F;
    Color ambientColor = Color::white();
    Color ambientDark = Color::black();
    std::vector<DrawLight> lights;
    std::vector<DrawItem> world;
    std::vector<DrawItem> overlay;
    // The scene shown, so a window knows when a new one comes in.
    std::string scene;

    [[nodiscard]] static DrawList build(Engine& engine);
    void rebuild(Engine& engine);

    // The same picture (the scratch of rebuild() aside).
    [[nodiscard]] bool sameAs(const DrawList& other) const;

  private:
    // Drawing order of world things: sorting layer, order, then farther z first, then older first.
    struct WorldKey {
        int layer = 0;
        int order = 0;
        float negativeZ = 0.0F;
        uint64_t serial = 0;

        [[nodiscard]] bool operator<(const WorldKey& o) const;
    };
    // A run of world items that sort together (one sprite, or all the items of a world canvas).
    struct Batch {
        WorldKey key;
        size_t first = 0;
        size_t count = 0;
    };
    class Builder;

    // Scratch of rebuild(), kept for its capacity.
    std::vector<DrawItem> staged_;
    std::vector<Batch> batches_;
};

}  // namespace engine
