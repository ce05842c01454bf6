/*
 * Registers the dump sections for the player's aids, each with a writer that fills one JSON value.
 * The writers read live singletons and change nothing in them. When its singleton is absent, a
 * writer either leaves the value untouched (autosave, view, hints) or still gives it its basic
 * shape with empty rows or an empty list, so a reader has to expect both.
 */
#include "game/inspect/AssistState.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/farm/FarmTimeline.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/popups/FirstPlayHints.hpp"
#include "game/popups/FloatingFigures.hpp"
#include "game/popups/PopupTimeline.hpp"
#include "game/popups/PopupWelcomeBack.hpp"
#include "game/screens/WelcomeBack.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

void writeAutoSave(Json& s) {
    const AutoSave* autosave = AutoSave::Instance();
    if (autosave == nullptr) return;
    s = {{"on", autosave->engine().featureOn(AutoSave::kFeature)},
         {"played", autosave->played},
         {"saves", autosave->saves}};
}

void writeTimeline(engine::Engine& e, Json& s) {
    s = Json::array();
    // An entry's secondsReady and object are not written; target is what tells a reader which
    // object the timer belongs to.
    for (const TimelineEntry& entry : FarmTimeline::Collect(e)) {
        s.push_back({{"kind", entry.kind},
                     {"target", entry.target},
                     {"product", entry.product},
                     {"secondsLeft", entry.secondsLeft},
                     {"ready", entry.ready},
                     {"count", entry.count}});
    }
}

// The board as the player reads it: its shown rows' three texts, top to bottom.
void writeBoard(Json& s) {
    const PopupTimeline* board = PopupTimeline::Instance();
    // Written before the null check, so the section has "shown" and "rows" even when there is no
    // board.
    s = {{"shown", board != nullptr && board->gameObject().activeInHierarchy()}, {"rows", Json::array()}};
    if (board == nullptr) return;
    for (const PopupTimeline::Row& row : board->rows) {
        // The first missing or hidden row ends the list, so the shown rows must stand together
        // from the top. activeSelf ignores the parents, so rows are listed even while the board
        // itself is closed; "shown" tells the two cases apart.
        if (!row.root || !row.root->activeSelf()) break;
        // Readiness is read back from the row's background colour, so the dump says what the
        // player sees rather than what the timer holds.
        s["rows"].push_back({{"product", row.product ? row.product->text : ""},
                             {"place", row.place ? row.place->text : ""},
                             {"time", row.time ? row.time->text : ""},
                             {"ready", row.back && row.back->color == PopupTimeline::kReadyColour}});
    }
}

// What the farm had to tell as it was opened, and whether its board shows.
void writeWelcomeBack(Json& s) {
    const PopupWelcomeBack* board = PopupWelcomeBack::Instance();
    s = {{"shown", board != nullptr && board->gameObject().activeInHierarchy()}, {"rows", Json::array()}};
    // The board and the report come from two singletons, so the report can be written in full
    // while "shown" is false.
    const WelcomeBack* welcome = WelcomeBack::Instance();
    if (welcome == nullptr) return;
    const AwayReport& report = welcome->report;
    s["awaySeconds"] = report.awaySeconds;
    // Only the away text is blanked for an empty report; the running count and its text are
    // written either way.
    s["away"] = report.Empty() ? "" : report.AwayText();
    s["running"] = report.running;
    s["next"] = report.RunningText();
    for (const AwayReport::Row& row : report.rows)
        s["rows"].push_back(
            {{"kind", row.kind}, {"target", row.target}, {"count", row.count}, {"text", row.text}});
}

// Where the view stands: the farm's point under the middle of the screen, and how close it is.
void writeView(Json& s) {
    const GizmosController* view = GizmosController::Instance();
    if (view == nullptr) return;
    const engine::Vec3 p = view->transform().position();
    // The signs are flipped because the view moves the farm under a fixed screen middle: with the
    // view at (-3, 2), the farm's point (3, -2) lies there.
    s = {{"x", -p.x}, {"y", -p.y}, {"zoom", view->zoom}};
}

void writeHints(Json& s) {
    FirstPlayHints* hints = FirstPlayHints::Instance();
    if (hints == nullptr) return;
    const engine::Text* line = hints->txtHint.get();
    // The label keeps its text when it is out of sight, so the text counts only while the hints
    // are in sight; otherwise this is an empty string.
    s["showing"] = hints->InSight() && line != nullptr ? line->text : "";
    s["clear"] = hints->Clear();
    // Without a pointer the key is still written, as null, so a script can tell "points at
    // nothing" from a section that was not filled.
    if (const auto& p = hints->pointing) {
        s["pointer"] = {{"target", p->target}, {"x", p->screen.x}, {"y", p->screen.y}, {"from", p->from}};
    } else {
        s["pointer"] = nullptr;
    }
    // The flags are keyed by each hint's store key and cover all kinds, shown or not.
    Json flags = Json::object();
    for (const HintKind& kind : HintKinds::All())
        flags[std::string(kind.storeKey)] = hints->Shown(kind.hint);
    s["flags"] = flags;
}

void writeFigures(Json& s) {
    s = Json::array();
    const FloatingFigures* figures = FloatingFigures::Instance();
    if (figures == nullptr) return;
    for (const FloatingFigures::Figure& f : figures->figures) {
        // A figure whose destruction has been requested may still be in the list, so it is left
        // out along with those already gone.
        if (f.object && !f.object->destroyRequested()) s.push_back({{"text", f.text}, {"icon", f.icon}});
    }
}

}  // namespace

void AssistState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addSection("autosave", writeAutoSave);
    // The engine is captured by reference, so it must outlive the section.
    inspection.addSection("timeline", [&engine](Json& s) { writeTimeline(engine, s); });
    inspection.addSection("timelineBoard", writeBoard);
    inspection.addSection("welcomeBack", writeWelcomeBack);
    inspection.addSection("view", writeView);
    inspection.addSection("hints", writeHints);
    inspection.addSection("figures", writeFigures);
}

}  // namespace game
