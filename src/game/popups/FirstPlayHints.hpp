#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "game/catalogue/HintKinds.hpp"
#include "game/common/Singleton.hpp"
#include "game/popups/UiBox.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The first-play hints: each shows once, on a ribbon, the first time its moment comes (the first seed
// menu, the first ripe crop, the first full order, the truck back with its payment, the first
// machine's and the first pen's menu). Its flag is saved at once, so a hint never shows twice. The
// ribbon never lies over an open popup's board or the action panel: it stands under the top bar or at
// the bottom of the screen, wherever nothing open lies, and waits, its time standing still, while
// neither place is free. --no-hints turns them off.
class FirstPlayHints final : public Singleton<FirstPlayHints> {
  public:
    static constexpr const char* kFeature = "hints";
    static constexpr double kShowSeconds = 6.0;
    static constexpr float kFadeSeconds = 0.4F;
    // Where the ribbon may stand, by preference: under the top bar, at the bottom of the screen.
    static constexpr std::array<UiBox, 2> kPlaces{UiBox::at({0.5F, 1.0F}, {0, -112}, {600, 50}),
                                                  UiBox::at({0.5F, 0.0F}, {0, 14}, {600, 50})};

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
    // The ribbon is in sight (a hint shows, not waiting for room).
    [[nodiscard]] bool InSight() const;
    // The ribbon in sight lies over no open popup's board, nor the action panel or its object.
    [[nodiscard]] bool Clear();

    void start() override;
    void update() override;

  private:
    [[nodiscard]] bool MomentOf(Hint hint) const;
    // Puts the ribbon at a free place (the one it has when that is free); false when none is.
    bool Stand();
    // What is open on the screen: the action panel and the popups' boards, in pixels.
    void CollectOpen();
    // Whether a free place is there.
    bool StandAt(const UiBox& place);
    [[nodiscard]] bool FreeOfOpen(const engine::Rect& here) const;
    std::vector<engine::Rect> open_;
    double shownFor_ = 0.0;
    // The flags as read from the store when the farm opened, and kept since: no store read a frame.
    std::set<Hint> shown_;
};

}  // namespace game
