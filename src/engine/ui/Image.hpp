#pragma once

#include <string>

#include "engine/ui/UiGraphic.hpp"

namespace engine {

// A picture (a sprite by name) stretched over the element's rectangle, or a plain colour when
// `sprite` is empty. A filled image shows only `fillAmount` of itself, from the left.
class Image final : public UiGraphic {
  public:
    std::string sprite;
    bool preserveAspect = false;
    bool filled = false;
    float fillAmount = 1.0F;
    // Rounded corners in canvas units, for plain colour panels.
    float cornerRadius = 0.0F;
};

}  // namespace engine
