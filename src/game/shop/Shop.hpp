#pragma once

#include "engine/core/Component.hpp"

namespace game {

class BaseScene;

// The shop building on the farm: a press on it opens the shop, or closes it when it is open.
class Shop final : public engine::Component {
  public:
    BaseScene* screen = nullptr;

    void onMouseDown() override;
};

}  // namespace game
