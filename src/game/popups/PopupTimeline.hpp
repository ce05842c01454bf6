#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "game/farm/TimelineEntry.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GizmosController;

// The farm's timeline board, opened from the top bar: a row for every running timer of the farm, ready
// things first and marked, then soonest first, kept up to date while it shows. Tapping a row closes the
// board and brings that object to the middle of the view. The farm screen's top-bar button opens it.
class PopupTimeline final : public MovingDialog {
    // The farm screen has one board; the state dump finds it here.
    static inline engine::Ref<PopupTimeline> instance_;

  public:
    static constexpr const char* kTitle = "timeline_title";
    static constexpr const char* kEmpty = "timeline_empty";
    static constexpr float kRowHeight = 52.0F;
    static constexpr engine::Color kRowColour = engine::Color::rgb(255, 248, 232);
    static constexpr engine::Color kReadyColour = engine::Color::rgb(214, 240, 178);

    [[nodiscard]] static PopupTimeline* Instance() { return instance_.get(); }

    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> back;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> product;
        engine::Ref<engine::Text> place;
        engine::Ref<engine::Text> time;
    };

    PopupTimeline() : MovingDialog(Style::Pop) {}

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Text> txtEmpty;
    engine::Ref<engine::RectTransform> content;
    // The farm's view, moved to a row's object when the row is tapped.
    GizmosController* view = nullptr;
    // The rows the board has, each a button; as many show as the farm has timers.
    std::vector<Row> rows;
    // Builds the row of that index when the farm has more timers than the board has rows.
    std::function<Row(size_t index)> makeRow;
    // What the shown rows stand for, top to bottom.
    std::vector<TimelineEntry> entries;

    void Open() override;
    void OnRowClick(size_t index);
    void OnQuitClick() { Close(); }
    // Fills the rows from the farm's timers now.
    void Refresh();

    void awake() override;
    void start() override;
    void update() override;

  protected:
    void AfterExit() override { HideWithContainer(); }

  private:
    void WireRow(size_t index);
    bool started_ = false;
};

}  // namespace game
