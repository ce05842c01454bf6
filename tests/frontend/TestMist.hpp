#pragma once

#include "engine/render/ParticleEmitter.hpp"
#include "engine/scene/Scene.hpp"

namespace testing_support {

// A mist of large soft puffs of one colour over the screen, as the rain brings: the front end draws
// it as one field.
inline engine::ParticleEmitter& addMist(engine::Scene& s) {
    auto& mist = s.createObject("Fog").addComponent<engine::ParticleEmitter>();
    mist.sprite = "Fog";
    mist.startColor = engine::Color::rgb(225, 232, 244, 110);
    mist.area = {14, 8};
    mist.size = 3.5F;
    mist.ratePerSecond = 8;
    mist.lifetime = 6;
    mist.speed = 0.5F;
    return mist;
}

}  // namespace testing_support
