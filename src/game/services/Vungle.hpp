#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// The second ad network, held by the first scene and kept for the whole run: it registers the network
// with the host when it starts, and shows a video for the free-coin popup.
class Vungle final : public engine::Component {
  public:
    [[nodiscard]] static Vungle* Instance() { return Instance_.get(); }

    void Show();

    void awake() override;
    void start() override;

  private:
    static inline engine::Ref<Vungle> Instance_;
};

}  // namespace game
