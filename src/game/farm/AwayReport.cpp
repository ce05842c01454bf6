/*
 * Sums up what became ready on the farm while the player was away, as rows of text with an icon
 * and a target. Make sorts the timeline entries into unfinished ones, which are only counted, and
 * ready ones, which are gathered into groups; a second pass turns each group into a row. Rows come
 * in the order in which their groups first appear in the entries. The remaining methods word the
 * time away and the first unfinished entry.
 */
#include "game/farm/AwayReport.hpp"

#include <array>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/services/Saturating.hpp"
#include "game/common/Helper.hpp"
#include "game/farm/FarmTimeline.hpp"

namespace game {
namespace {

// What a row gathers: one product wherever it is (the plots, the trees), one product in one place
// (an animal's in its pen), everything in one place (a machine's products), or the one thing (the
// truck).
enum class Gather : uint8_t { Product, ProductInPlace, Place, One };

// Ties an entry's kind to its way of gathering and its text keys. An entry whose kind has no row
// here is left out of the report altogether.
struct RowKind {
    std::string_view kind;
    Gather gather;
    // The row's text for one and for more: "{product} on 1 plot", "{product} on {count} plots".
    std::string_view one;
    std::string_view many;
};

constexpr std::array<RowKind, 5> kRowKinds{{
    {"plot", Gather::Product, "welcome_plot_one", "welcome_plot_many"},
    {"tree", Gather::Product, "welcome_tree_one", "welcome_tree_many"},
    {"animal", Gather::ProductInPlace, "welcome_animal_one", "welcome_animal"},
    {"machine", Gather::Place, "welcome_machine", "welcome_machine"},
    {"truck", Gather::One, "welcome_truck", "welcome_truck"},
}};

const RowKind* rowKindOf(std::string_view kind) {
    for (const RowKind& row : kRowKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// The place an animal's row stands for is its pen: "animal:0:3" is in "animal:0".
std::string penOf(const std::string& target) {
    const size_t last = target.rfind(':');
    return last == std::string::npos ? target : target.substr(0, last);
}

// Entries with equal keys share a row. An egg from "animal:0:3" gets the pen and the product as
// its key, so eggs from pen 0 add up while those from pen 1 stay apart. The empty key puts all
// truck entries together.
std::string groupOf(const RowKind& row, const TimelineEntry& entry) {
    switch (row.gather) {
        case Gather::Product:
            return entry.product;
        case Gather::ProductInPlace:
            return penOf(entry.target) + "/" + entry.product;
        case Gather::Place:
            return entry.target;
        case Gather::One:
            return {};
    }
    return {};
}

bool readyMeanwhile(const TimelineEntry& entry, int32_t awaySeconds) {
    // A thing whose timer does not tell when it became ready (a machine's made product, the truck back
    // from its trip) was made while the farm was closed, as far as the player can tell.
    return entry.ready && entry.kind != "piece" &&
           (entry.secondsReady < 0 || entry.secondsReady <= awaySeconds);
}

// A machine's products, in the order it made them: "Bread x2, Wafers".
struct Products {
    // A list, not a map, so that products keep the order in which they were first added.
    std::vector<std::pair<std::string, int32_t>> made;

    void add(const std::string& product, int32_t count) {
        for (auto& [name, n] : made) {
            if (name == product) {
                engine::sat::addTo(n, count);
                return;
            }
        }
        made.emplace_back(product, count);
    }
    [[nodiscard]] std::string text() const {
        std::string all;
        for (const auto& [name, n] : made) {
            if (!all.empty()) all += ", ";
            all += Helper::GoodOf(name);
            if (n > 1) all += " x" + std::to_string(n);
        }
        return all;
    }
};

struct Group {
    const RowKind* row;
    std::string key;
    // The entry that opened the group; it supplies the row's product name, place, icon, target and
    // object.
    TimelineEntry first;
    int32_t count = 0;
    Products products;
};

std::string textOf(const Group& g, int32_t truckGold) {
    const std::string product = FarmTimeline::ProductName(g.first);
    // Binding the temporary to a const reference keeps the string alive until the function
    // returns.
    const std::string& key = std::string(g.count == 1 ? g.row->one : g.row->many);
    switch (g.row->gather) {
        case Gather::Product:
            return Helper::Format(key, {{"product", product}, {"count", std::to_string(g.count)}});
        case Gather::ProductInPlace:
            return Helper::Format(key, {{"product", product},
                                        {"count", std::to_string(g.count)},
                                        {"place", FarmTimeline::Place(g.first)}});
        case Gather::Place:
            return Helper::Format(key,
                                  {{"products", g.products.text()}, {"place", FarmTimeline::Place(g.first)}});
        case Gather::One:
            return Helper::Format(key, {{"gold", std::to_string(truckGold)}});
    }
    return {};
}

}  // namespace

AwayReport AwayReport::Make(const std::vector<TimelineEntry>& entries, int32_t awaySeconds,
                            int32_t truckGold) {
    AwayReport report;
    report.awaySeconds = awaySeconds;
    // After a short absence the report carries the time away but no rows and no running count.
    if (awaySeconds < kLeastAwaySeconds) return report;
    std::vector<Group> groups;
    for (const TimelineEntry& entry : entries) {
        const RowKind* row = rowKindOf(entry.kind);
        if (row == nullptr) continue;
        if (!entry.ready) {
            // This counts entries, not the items in them. The first unfinished entry becomes the
            // one named in RunningText, so the order of the list passed in decides which it is.
            ++report.running;
            if (!report.next) report.next = entry;
            continue;
        }
        if (!readyMeanwhile(entry, awaySeconds)) continue;
        const std::string key = groupOf(*row, entry);
        Group* group = nullptr;
        for (Group& g : groups) {
            // The row kind is compared as well as the key, because a plot and a tree with the same
            // product have equal keys but need separate rows.
            if (g.row == row && g.key == key) group = &g;
        }
        // Adding a group may move the others in memory, so the pointer is good for this entry only
        // and is looked up afresh for the next. A new group starts at 0 and gets its first count
        // just below, like any later one.
        if (group == nullptr) group = &groups.emplace_back(Group{row, key, entry});
        engine::sat::addTo(group->count, entry.count);
        group->products.add(entry.product, entry.count);
    }
    for (const Group& g : groups) {
        // For the truck the row's number is the gold it brought, not how many entries were
        // gathered.
        const int32_t count = g.row->gather == Gather::One ? truckGold : g.count;
        report.rows.push_back({std::string(g.row->kind), g.first.target, count, textOf(g, truckGold),
                               "icon:" + g.first.product, g.first.object});
    }
    return report;
}

std::string AwayReport::AwayText() const {
    return Helper::Format("welcome_away", {{"time", Duration(awaySeconds)}});
}

std::string AwayReport::RunningText() const {
    // Empty when nothing is unfinished, and also after an absence too short for a report.
    if (!next) return {};
    const std::string what = FarmTimeline::ProductName(*next);
    return Helper::Format("welcome_running", {{"count", std::to_string(running)},
                                              {"product", what},
                                              {"place", FarmTimeline::Place(*next)},
                                              {"time", FarmTimeline::TimeText(*next)}});
}

// Shows the two largest units and cuts off the rest: 93600 seconds give "1 d 2 h", 3900 give "1 h
// 05 min", and 59 give "0 min".
std::string AwayReport::Duration(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    const int32_t hours = minutes / 60;
    const int32_t days = hours / 24;
    // Room enough for the largest input: an int32_t of seconds comes to at most 24855 days.
    char text[40];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%d d %d h", days, hours % 24);
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%d h %02d min", hours, minutes % 60);
    } else {
        std::snprintf(text, sizeof text, "%d min", minutes);
    }
    return text;
}

}  // namespace game
