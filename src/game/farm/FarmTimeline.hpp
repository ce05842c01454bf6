#pragma once

#include <string>
#include <vector>

#include "game/farm/TimelineEntry.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Every running timer of the farm in one list, ready things first, then soonest first: the plots by
// groups of one crop sown at one time, each eating animal, each machine's product in production and
// its queue (each queued product ready when the ones before it are), each fruit tree, the truck on its
// trip and the leftover pieces of cleared obstacles. It reads the farm's objects and changes nothing.
class FarmTimeline {
  public:
    // The farm screen's timers now; none on another screen.
    [[nodiscard]] static std::vector<TimelineEntry> Collect(engine::Engine& engine);
    // What it makes in the player's words ("AppleTree" is "Apple tree").
    [[nodiscard]] static std::string ProductName(const TimelineEntry& entry);
    // Where it is, in the player's words: "3 plots", "Chicken coop".
    [[nodiscard]] static std::string Place(const TimelineEntry& entry);
    // What the desktop is told of a ready entry: "Wheat is ready on 3 plots", "The truck is back with
    // the payment".
    [[nodiscard]] static std::string ReadyLine(const TimelineEntry& entry);
    // "Ready", "45 s", "3 min", "1 h 20 min".
    [[nodiscard]] static std::string TimeText(const TimelineEntry& entry);
};

}  // namespace game
