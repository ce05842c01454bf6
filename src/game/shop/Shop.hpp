#pragma once

#include "engine/core/Component.hpp"
#include "game/farm/UiPress.hpp"

namespace game {

class BaseScene;

// The shop building on the farm: a tap on it opens the shop, or closes it when it is open. A press
// that becomes a drag of the view opens nothing.
class Shop final : public engine::Component {
  public:
    BaseScene* screen = nullptr;

    void onMouseDown() override { press_.Pressed(engine()); }
    void onMouseUpAsButton() override;

  private:
    UiPress press_;
};

}  // namespace game
