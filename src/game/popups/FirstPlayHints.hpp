#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Ref.hpp"
#include "game/catalogue/HintKinds.hpp"
#include "game/common/Singleton.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The first-play hints: each shows once, on a ribbon at the bottom of the farm screen, the first time
// its moment comes (the first seed menu, the first ripe crop, the first full order, the truck back with
// its payment, the first machine's and the first pen's menu). Its flag is saved at once, so a hint
// never shows twice. --no-hints turns them off.
class FirstPlayHints final : public Singleton<FirstPlayHints> {
  public:
    static constexpr const char* kFeature = "hints";
    static constexpr double kShowSeconds = 6.0;
    static constexpr float kFadeSeconds = 0.4F;

    engine::Ref<engine::GameObject> ribbon;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Text> txtHint;
    // The hint on the ribbon, while it shows.
    std::optional<Hint> showing;

    [[nodiscard]] bool Shown(Hint hint) const;
    // The hint whose moment is now, if it has not shown yet.
    [[nodiscard]] std::optional<Hint> Due() const;
    void Show(Hint hint);
    void Hide();

    void start() override;
    void update() override;

  private:
    [[nodiscard]] bool MomentOf(Hint hint) const;
    double shownFor_ = 0.0;
    // The flags as read from the store when the farm opened, and kept since: no store read a frame.
    std::set<Hint> shown_;
};

}  // namespace game
