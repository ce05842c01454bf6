/*
 * Enters the body in the engine's physics on awake and takes it out on destruction.
 */
#include "engine/physics/Body.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Physics2D.hpp"

namespace engine {

void Body::awake() {
    engine().physics().addBody(*this);
}

void Body::onDestroy() {
    engine().physics().removeBody(*this);
}

}  // namespace engine
