/*
 * Shows the away report on a list of rows that is kept from one report to the next. Show stores
 * the report first because Fill reads it, and opens the dialog only after the rows are filled. A
 * row's click handler holds only its index, which is looked up in the report held at the moment of
 * the click.
 */
#include "game/popups/PopupWelcomeBack.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/popups/EventListener.hpp"

namespace game {

void PopupWelcomeBack::awake() {
    DialogHandler::awake();
    instance_ = this;
}

void PopupWelcomeBack::start() {
    started_ = true;
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    EventListener::AddEvent(btnOk.get(), [this] { OnQuitClick(); });
    for (size_t i = 0; i < rows.size(); ++i)
        WireRow(i);
}

void PopupWelcomeBack::WireRow(size_t index) {
    engine::GameObject* root = rows[index].root.get();
    if (root != nullptr)
        EventListener::AddEvent(root->getComponent<engine::Button>(), [this, index] { OnRowClick(index); });
}

void PopupWelcomeBack::Show(AwayReport shown) {
    report = std::move(shown);
    ShowWithContainer();
    Fill();
    Open();
}

void PopupWelcomeBack::Fill() {
    while (rows.size() < report.rows.size() && makeRow) {
        rows.push_back(makeRow(rows.size()));
        // Rows made before start() get their click from the loop there; wiring them here as well
        // would add the handler twice.
        if (started_) WireRow(rows.size() - 1);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* root = rows[i].root.get();
        if (root == nullptr) continue;
        const bool shown = i < report.rows.size();
        // With five rows on the board and three in the report, rows 3 and 4 are switched off, not
        // destroyed.
        root->setActive(shown);
        if (!shown) continue;
        if (engine::Image* icon = rows[i].icon.get()) icon->sprite = report.rows[i].icon;
        if (engine::Text* text = rows[i].text.get()) text->text = report.rows[i].text;
    }
    if (engine::Text* away = txtAway.get()) away->text = report.AwayText();
    if (engine::Text* running = txtRunning.get()) running->text = report.RunningText();
    if (engine::RectTransform* list = content.get())
        list->sizeDelta.y = kRowHeight * static_cast<float>(report.rows.size());
}

void PopupWelcomeBack::OnRowClick(size_t index) {
    if (index >= report.rows.size() || closing()) return;
    // Copied before Close(), so the target no longer depends on the report.
    const engine::Ref<engine::GameObject> object = report.rows[index].object;
    Close();
    if (view != nullptr && object) view->LookAt(object->transform().position().xy());
}

}  // namespace game
