#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {
class AudioSource;
class GameObject;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The short effect of clearing an obstacle, made from a "Havoc/..." template where the obstacle stood:
// the tool at work, what flies off, and the obstacle's own picture going away, bursting into pieces
// with its sound. It is gone after 2.2 s.
class ItemHavoc final : public engine::Component {
  public:
    static constexpr double kLifeSeconds = 2.2;

    // How the tool works and the obstacle goes.
    enum class Motion {
        Saw,    // the saw runs to and fro, then the tree falls
        Chop,   // the axe swings, then the tree falls the other way
        Blast,  // the charge fizzes and bursts; the stone is gone in the flash
        Dig,    // the shovel digs round the stump, which comes out of the ground
        Fill,   // the shovel throws earth into the pond until it is gone
    };

    Motion motion = Motion::Saw;
    // Where the tool works, as parts of the obstacle's width and height from its middle; what flies
    // off and the flash start there too.
    engine::Vec2 toolAt{};
    // The cleared obstacle's picture, standing on its foot.
    engine::Ref<engine::SpriteRenderer> ghost;
    engine::Ref<engine::GameObject> tool;
    // A flash of light (the blast), hidden until it bursts.
    engine::Ref<engine::GameObject> flash;
    std::vector<engine::Ref<engine::ParticleEmitter>> bits;
    // What the obstacle bursts into, and the sound of it, `burstAt` seconds in; the pieces fly from
    // `piecesAt`, in obstacle heights from its middle.
    std::vector<engine::Ref<engine::ParticleEmitter>> pieces;
    engine::Vec2 piecesAt{};
    engine::Ref<engine::AudioSource> sound;
    double burstAt = 1.0;
    // The obstacle has burst.
    bool burst = false;

    // Shows the obstacle that was cleared: its picture, its size on the map and its drawing order.
    void Play(const std::string& sprite, engine::Vec2 size, int sortingOrder);

    void awake() override;
    void start() override;

  private:
    void Fall(float degrees, double after);
    void Burst(double after);
    void ToolToAndFro(engine::Vec2 swing, float degrees, int strokes);
    void Sink(double after);
    void Lift(double after);
    // The bits fly from `from` seconds on, and fade from `to`.
    void Spray(double from, double to);
    void BreakUp();
};

}  // namespace game
