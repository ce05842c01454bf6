#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/farm/ActionPanel.hpp"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BreedManager;
class BuyItemManager;
class CropManager;
class GameManager;
class UiControl;
class Wait;

// The action panel: the one context panel of the farm. A tapped farm object opens it beside itself
// with a menu of entries to drag onto the farm (seeds, the cutting tool, feeds, recipes, clearing
// tools) or with the count-down of its running timer and a finish-now button.
class Plan final : public ActionPanel {
  public:
    [[nodiscard]] static Plan* Instance() { return static_cast<Plan*>(ActionPanel::Instance()); }

    // What the sub-panels stand on: the board placed by the object the panel serves.
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> panelProgress;
    engine::Ref<engine::Image> iCon;
    engine::Ref<engine::Text> timeEnd;
    engine::Ref<engine::Text> nameObject;
    engine::Ref<engine::Text> labelPriceRuby;
    // The finish-now button, with labelPriceRuby on it.
    engine::Ref<engine::GameObject> finishNow;
    engine::Ref<engine::GameObject> dat;
    engine::Ref<engine::GameObject> thucan;
    engine::Ref<engine::GameObject> cut;
    engine::Ref<engine::GameObject> maymoc;
    engine::Ref<engine::GameObject> wait;
    engine::Ref<engine::GameObject> objectHome;
    int32_t timeRemaining = 0;
    int32_t timeTotal = 0;
    std::string treeName;
    int32_t priceRuby = 0;
    engine::Ref<engine::GameObject> gameObjectFinish;
    GameManager* game = nullptr;
    CropManager* crop = nullptr;
    BreedManager* barn = nullptr;
    BuyItemManager* buy = nullptr;
    UiControl* uiControl = nullptr;
    // The queue panel, on the wait sub-panel.
    Wait* queue = nullptr;
    // The silo counts beside the seeds: Wheat, Corn, Sugarcane, Carrot, Soybean, Lavender.
    std::array<engine::Ref<engine::Text>, 6> labelfoodplant;

    // Open operations, called by the farm objects with the box they cover on the farm.
    void Dat(int32_t time, engine::GameObject* goFood, int32_t totalTime, bool state, int32_t price,
             const engine::Rect& around) override;
    void Cut(const engine::Rect& around) override;
    void BarnChanged(std::string_view name, bool isCheck, int32_t number,
                     const engine::Rect& around) override;
    void ThucAn(std::string_view tag, bool isCheck, int32_t number);
    void Animal(int32_t timeEnd, engine::GameObject* goAnimal, int32_t totalTime, bool state,
                const std::string& sState, int32_t price, const engine::Rect& around) override;
    void MayMoc(engine::GameObject* gameMayMoc, std::optional<ItemId> nameFood, int32_t timeEnd,
                int32_t totalTime, bool state, int32_t price, const engine::Rect& around) override;
    void FruitTree(engine::GameObject* goTree, int32_t timeEnd, int32_t totalTime, int i, int32_t price,
                   const engine::Rect& around) override;
    void ObjectHome(ItemId tool, int32_t number, engine::GameObject* itemO,
                    const engine::Rect& around) override;

    // Display operations.
    // The count-down of a running timer; the first text shown is `time` itself.
    void TimeEnd(int32_t time, const std::string& name, int32_t totalTime, int i = 0);
    // A still state word ("Hunger", "Finish"; none, "", for an idle machine) with the bar at `value`.
    void TimeEnd(std::string_view state, const std::string& name, float value, int i = 0);
    void CountDownTimer();
    void SpriteChangedIcon(const std::string& name, int k = 0);
    // Shows or hides the sub-panels: progress, seeds, feeds, cutting tool, recipes, queue, tools.
    void Active(bool p, bool d, bool c, bool k, bool mm, bool w, bool oh);
    void UnLock() override;
    [[nodiscard]] bool Shows() const override;
    [[nodiscard]] bool ShowsQueueOf(const engine::GameObject& machine) const override;
    void ShowQueue(engine::GameObject& machine, const Queue& process, int32_t slots) override;
    // The finish-now button.
    void Finish();

    // The count-down text of t seconds: "HH:MM:SS", the hours growing past two digits.
    [[nodiscard]] static std::string CountDownText(int32_t t);
    // The feed tag of a pen's feed, or "" for a name outside the seven pens.
    [[nodiscard]] static std::string_view FeedTagOf(std::string_view pen);

    void Awake() override;
    void start() override;
    void update() override;

  private:
    // A board or panel that opens closes the others.
    void Announce();
    // Stands the panel by the object; the view may move for it when the panel opens from a tap.
    void Place(const engine::Rect& around);
    void CloseOnEmptyTouch();
    void ShowLabels();
    [[nodiscard]] bool TouchesFarmObject(engine::Vec2 world) const;
    // A release there does not close the panel: on the queue panel or on a popup.
    [[nodiscard]] bool KeepsOpenOver(engine::Vec2 screen) const;
    // The object the count-down serves has a timer, and it is no longer running.
    [[nodiscard]] bool TimerEnded() const;
    // A tap on the panel itself (its name, its bar) leaves it open.
    [[nodiscard]] bool OverBoard(engine::Vec2 screen) const;

    // The barn's count beside the open feed or tool entry, and the item it counts: kept up to date as
    // the seeds' counts are, so that an item bought from the missing-items popup shows at once.
    void ShowBarnCount(engine::GameObject* label, std::optional<ItemId> item);

    bool pressKeepsOpen_ = false;
    engine::Ref<engine::Text> barnCount_;
    std::optional<ItemId> barnItem_;
};

}  // namespace game
