#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/farm/TimelineEntry.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What the farm did while the player was away, worked out from its timers as the farm was restored:
// the things that became ready meanwhile, grouped and counted ("Wheat on 6 plots", "the truck is back
// with 120 gold"), how many are still running and the next one to be ready. It is empty when the
// player was away less than ten minutes or nothing became ready.
class AwayReport {
  public:
    // Less time away than this is no time away.
    static constexpr int32_t kLeastAwaySeconds = 10 * 60;

    struct Row {
        // As the timeline names it: "plot", "animal", "machine", "tree" or "truck".
        std::string kind;
        // The play-script target of the place the row goes to.
        std::string target;
        // The plots, animals' products, machine's products or trees it stands for; the truck's gold.
        int32_t count = 0;
        std::string text;
        // What the row shows: the product's picture.
        std::string icon;
        engine::Ref<engine::GameObject> object;
    };

    int32_t awaySeconds = 0;
    std::vector<Row> rows;
    // Timers still running, and the soonest of them.
    int32_t running = 0;
    std::optional<TimelineEntry> next;

    // From the timeline's entries of the restored farm (ready ones first, then soonest first), the
    // seconds since the farm was last saved and the gold the truck brings back.
    [[nodiscard]] static AwayReport Make(const std::vector<TimelineEntry>& entries, int32_t awaySeconds,
                                         int32_t truckGold);

    [[nodiscard]] bool Empty() const { return rows.empty(); }
    // "You were away for 3 h 05 min".
    [[nodiscard]] std::string AwayText() const;
    // "4 more on the way; next: Corn on 3 plots, in 12 min 00 s"; empty when nothing runs.
    [[nodiscard]] std::string RunningText() const;
    // "3 h 05 min", "2 d 4 h", "25 min".
    [[nodiscard]] static std::string Duration(int32_t seconds);
};

}  // namespace game
