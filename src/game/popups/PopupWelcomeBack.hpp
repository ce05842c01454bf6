#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/farm/AwayReport.hpp"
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

// The board a farm opened after a while away shows once: how long the player was away, a row for
// each group of things that became ready meanwhile, and what is still on the way. Tapping a row closes
// the board and brings that place to the middle of the view, as the timeline's rows do.
class PopupWelcomeBack final : public MovingDialog {
    // The farm screen has one board; the state dump finds it here.
    static inline engine::Ref<PopupWelcomeBack> instance_;

  public:
    static constexpr float kRowHeight = 50.0F;

    [[nodiscard]] static PopupWelcomeBack* Instance() { return instance_.get(); }

    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> text;
    };

    PopupWelcomeBack() : MovingDialog(Style::Pop) {}

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> txtAway;
    engine::Ref<engine::Text> txtRunning;
    engine::Ref<engine::RectTransform> content;
    // The farm's view, moved to a row's place when the row is tapped.
    GizmosController* view = nullptr;
    std::vector<Row> rows;
    // Builds the row of that index when the report has more rows than the board.
    std::function<Row(size_t index)> makeRow;
    // What the board shows.
    AwayReport report;

    // Fills the board from the report and opens it.
    void Show(AwayReport shown);
    void OnRowClick(size_t index);
    void OnQuitClick() { Close(); }

    void awake() override;
    void start() override;

  protected:
    void AfterExit() override { HideWithContainer(); }

  private:
    void Fill();
    void WireRow(size_t index);
    bool started_ = false;
};

}  // namespace game
