#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Marks an object that moves (a dragged item, a carried copy, an object being placed): its contact
// areas are tested against the others every frame, which is what raises trigger contacts. Areas of
// objects without a body are never tested against each other.
class Body final : public Component {
  public:
    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
