/*
 * Advances the play clock while playing, and ends a play that does not loop once it has passed its
 * length.
 */
#include "engine/render/ParticleEmitter.hpp"

#include "engine/Engine.hpp"

namespace engine {

void ParticleEmitter::update() {
    if (!playing) return;
    playTime_ += engine().time().deltaSeconds();
    if (!loop && playTime_ > playLength()) playing = false;
}

}  // namespace engine
