#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"
#include "game/catalogue/HintKinds.hpp"
#include "game/common/Singleton.hpp"
#include "game/popups/UiBox.hpp"
#include "game/records/PlayerSettings.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Car;
class Dat;
class GameManager;
class Plan;
class PopupOrDer;
class UiControl;

// The first-play hints: each shows once, on a ribbon, the first time its moment comes (a new farm's
// plots once its level-up board has closed, the first seed menu, the first ripe crop, the first full
// order, the truck back with its payment, the first machine's and the first pen's menu), and a hand
// points at what it is about. Its flag is saved at once, so a hint never shows twice. The ribbon never
// lies over an open popup's board or the action panel: it stands under the top bar or at the bottom of
// the screen, wherever nothing open lies, and waits, its time standing still, while neither place is
// free. The settings turn them off, and --no-hints for a run.
class FirstPlayHints final : public Singleton<FirstPlayHints> {
  public:
    static constexpr std::string_view kFeature = PlayerSettings::kHints;
    static constexpr double kShowSeconds = 6.0;
    static constexpr float kFadeSeconds = 0.4F;
    // Where the ribbon may stand, by preference: under the top bar, at the bottom of the screen.
    static constexpr std::array<UiBox, 2> kPlaces{UiBox::at({0.5F, 1.0F}, {0, -112}, {600, 50}),
                                                  UiBox::at({0.5F, 0.0F}, {0, 14}, {600, 50})};
    // The hand's size, how high it bobs over what it points at (interface units), and how often.
    static constexpr engine::Vec2 kHand{64.0F, 64.0F};
    static constexpr float kBob = 12.0F;
    static constexpr double kBobsPerSecond = 1.5;

    // A hint of the action panel's menu drags the hand from the menu's first entry onto the object,
    // again and again: it rests on the entry, moves, and rests on the object, in this many seconds.
    static constexpr double kDragSeconds = 2.0;

    // What the hand points at: the script's name of it ("plot:0", "truck", "orderboard",
    // "ui:PopupOrDer/btnCheck", or "panel" for the object the action panel serves), and where its
    // fingertip is on the screen (pixels, y down); for a drag, also the entry it starts from.
    struct Pointee {
        std::string target;
        engine::Vec2 screen;
        std::string from = {};
        engine::Vec2 start = {};
    };

    engine::Ref<engine::GameObject> ribbon;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<engine::Image> hand;
    // What the hints watch and point at, handed on by the farm's builder.
    Plan* plan = nullptr;
    Car* car = nullptr;
    GameManager* game = nullptr;
    UiControl* ui = nullptr;
    engine::Ref<PopupOrDer> order;
    engine::Ref<engine::GameObject> orderBoard;
    engine::Ref<engine::GameObject> plots;
    // The hint on the ribbon, while it shows.
    std::optional<Hint> showing;
    // What the hand points at while it shows.
    std::optional<Pointee> pointing;

    [[nodiscard]] bool Shown(Hint hint) const;
    // The hint whose moment is now, if it has not shown yet.
    [[nodiscard]] std::optional<Hint> Due() const;
    void Show(Hint hint);
    void Hide();
    // The ribbon is in sight (a hint shows, not waiting for room).
    [[nodiscard]] bool InSight() const;
    // The ribbon in sight lies over no open popup's board, nor the action panel or its object.
    [[nodiscard]] bool Clear();
    // What the hand would point at for the hint now; nothing when that is not on the screen.
    [[nodiscard]] std::optional<Pointee> PointAt(Hint hint) const;

    void start() override;
    void update() override;

  private:
    [[nodiscard]] bool MomentOf(Hint hint) const;
    // A new farm's first step: at level 1, its level-up board closed, nothing open and no seeds offered
    // yet.
    [[nodiscard]] bool FirstStep() const;
    // The index of the first shown plot from `from` on that `wanted` picks; nothing when there is none.
    [[nodiscard]] std::optional<size_t> FirstPlot(bool (*wanted)(const Dat&), size_t from = 0) const;
    [[nodiscard]] std::optional<Pointee> OnFarm(std::string target, const engine::GameObject& object) const;
    [[nodiscard]] std::optional<Pointee> OnScreen(std::string target, engine::Vec2 screen) const;
    [[nodiscard]] std::optional<Pointee> PanelObject() const;
    [[nodiscard]] std::optional<Pointee> SendButton() const;
    // Counts the shown hint's time, and hides it when its time or its moment is over.
    void Tick();
    // Puts the hand over what the shown hint is about, or hides it.
    void Point();
    // Where the fingertip is now: bobbing over the point, or on its way from the entry dragged.
    [[nodiscard]] engine::Vec2 Fingertip(const Pointee& p, float scale) const;
    // Puts the ribbon at a free place (the one it has when that is free); false when none is.
    bool Stand();
    // What is open on the screen: the action panel and the popups' boards, in pixels.
    void CollectOpen();
    // Adds the open popups' boards, in pixels.
    void AddBoards(std::vector<engine::Rect>& into) const;
    // The point lies under an open board, where the hand would cover the board.
    [[nodiscard]] bool UnderABoard(const Pointee& p) const;
    // Whether a free place is there.
    bool StandAt(const UiBox& place);
    [[nodiscard]] bool FreeOfOpen(const engine::Rect& here) const;
    std::vector<engine::Rect> open_;
    double shownFor_ = 0.0;
    // The flags as read from the store when the farm opened, and kept since: no store read a frame.
    std::set<Hint> shown_;
};

}  // namespace game
