/*
 * Shows the farm's running timers as a list of reusable rows, collected afresh each frame until
 * the board starts to close. Refresh gathers the entries, adds rows if it can, and fills or hides
 * each one, so entries[i] always describes rows[i]. A tap relies on that pairing to find the
 * object to look at.
 */
#include "game/popups/PopupTimeline.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/Helper.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/farm/FarmTimeline.hpp"
#include "game/popups/EventListener.hpp"

namespace game {
namespace {

constexpr engine::Color kReadyText = engine::Color::rgb(46, 125, 50);
constexpr engine::Color kInk = engine::Color::rgb(84, 52, 28);

// Only a changed value is written, so an unchanged board is an unchanged frame.
template <class T, class V>
void keep(T& field, const V& value) {
    if (!(field == value)) field = value;
}

std::string iconOf(const TimelineEntry& entry) {
    // A leftover piece shows itself; everything else shows what it makes.
    return entry.kind == "piece" ? entry.product : "icon:" + entry.product;
}

// A truck entry is named by its payment, ready or still to come. For others a count of 1 gives the
// bare name, while 3 goes through the "timeline_times" format.
std::string productText(const TimelineEntry& entry) {
    if (entry.kind == "truck")
        return Helper::GetText(entry.ready ? "timeline_payment" : "timeline_order_payment");
    const std::string name = FarmTimeline::ProductName(entry);
    return entry.count > 1
               ? Helper::Format("timeline_times", {{"name", name}, {"count", Helper::Number(entry.count)}})
               : name;
}

// A row may stand for another entry on the next refresh, so the colours are set for both states;
// otherwise a row could stay marked as ready.
void fill(PopupTimeline::Row& row, const TimelineEntry& entry) {
    if (engine::Image* back = row.back.get()) {
        keep(back->color, entry.ready ? PopupTimeline::kReadyColour : PopupTimeline::kRowColour);
    }
    if (engine::Image* icon = row.icon.get()) keep(icon->sprite, iconOf(entry));
    if (engine::Text* t = row.product.get()) keep(t->text, productText(entry));
    if (engine::Text* t = row.place.get()) keep(t->text, FarmTimeline::Place(entry));
    if (engine::Text* t = row.time.get()) {
        keep(t->text, FarmTimeline::TimeText(entry));
        keep(t->color, entry.ready ? kReadyText : kInk);
    }
}

}  // namespace

void PopupTimeline::awake() {
    DialogHandler::awake();
    instance_ = this;
}

// Wires the rows that exist by now; started_ then makes Refresh wire the later ones, so each row
// gets its listener once.
void PopupTimeline::start() {
    started_ = true;
    EventListener::AddEvent(btnQuit.get(), [this] { OnQuitClick(); });
    for (size_t i = 0; i < rows.size(); ++i)
        WireRow(i);
}

// The index is captured, not a reference to the row, because adding rows can move the vector's
// elements.
void PopupTimeline::WireRow(size_t index) {
    engine::GameObject* root = rows[index].root.get();
    if (root != nullptr)
        EventListener::AddEvent(root->getComponent<engine::Button>(), [this, index] { OnRowClick(index); });
}

void PopupTimeline::Open() {
    Refresh();
    MovingDialog::Open();
}

// A closing board keeps its last contents while it leaves.
void PopupTimeline::update() {
    if (!closing()) Refresh();
}

void PopupTimeline::Refresh() {
    entries = FarmTimeline::Collect(engine());
    // With 5 rows and 7 entries, rows 5 and 6 are made. An empty makeRow ends the loop, and rows
    // are never removed.
    while (rows.size() < entries.size() && makeRow) {
        rows.push_back(makeRow(rows.size()));
        // Rows made after the board started are wired here; the first ones are wired when it starts.
        if (started_) WireRow(rows.size() - 1);
    }
    // Entries that found no row are dropped from the end, so the list height and the tap indices
    // match what is shown.
    if (entries.size() > rows.size()) entries.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* root = rows[i].root.get();
        if (root == nullptr) continue;
        const bool shown = i < entries.size();
        if (root->activeSelf() != shown) root->setActive(shown);
        if (shown) fill(rows[i], entries[i]);
    }
    if (engine::Text* empty = txtEmpty.get()) {
        if (empty->gameObject().activeSelf() != entries.empty())
            empty->gameObject().setActive(entries.empty());
    }
    // Three entries make the content 156 high, at 52 a row.
    if (engine::RectTransform* list = content.get()) {
        keep(list->sizeDelta.y, kRowHeight * static_cast<float>(entries.size()));
    }
}

// The reference is copied before Close, so the target no longer depends on entries. An object that
// is gone by then, or a missing view, leaves the view where it is.
void PopupTimeline::OnRowClick(size_t index) {
    if (index >= entries.size() || closing()) return;
    const engine::Ref<engine::GameObject> object = entries[index].object;
    Close();
    if (view != nullptr && object) view->LookAt(object->transform().position().xy());
}

}  // namespace game
