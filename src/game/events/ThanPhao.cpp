#include "game/events/ThanPhao.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "game/services/SoundManager.hpp"

namespace game {

void ThanPhao::startMove(engine::Vec3 height) {
    target = height;
    isMove = true;
    // Its trail starts afresh with every launch.
    if (auto* trail = gameObject().getComponentInChildren<engine::ParticleEmitter>()) trail->play();
    SoundManager::PlayEffect(gameObject().getComponent<engine::AudioSource>());
}

void ThanPhao::update() {
    if (!isMove) return;
    const engine::Vec3 here = transform().localPosition();
    const engine::Vec3 way = target - here;
    const float left = way.length();
    const float step = speed * static_cast<float>(engine().time().deltaSeconds());
    transform().setLocalPosition(left <= step || left <= 0.0F ? target : here + way * (step / left));
    if (transform().localPosition().y < target.y || !_callbackFinish) return;
    isMove = false;
    // The handler may hand this launcher straight to the next launch; it runs on a copy.
    const ReStore finish = _callbackFinish;
    finish(gameObject());
}

}  // namespace game
