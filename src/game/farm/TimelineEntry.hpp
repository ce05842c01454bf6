#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// One running timer of the farm, as the timeline shows it: what makes it, what it makes and how long
// until it is ready.
struct TimelineEntry {
    // "plot" (a group of plots sown with one crop at one time), "animal", "machine", "tree", "truck" or
    // "piece" (a cleared obstacle's leftover piece, until it goes).
    std::string kind;
    // The object's play-script target ("plot:3", "animal:0:2", "@4.50,-2.00").
    std::string target;
    // What it makes ("Wheat", "Egg", "Bread", "Gold"; for a piece, the obstacle it was).
    std::string product;
    int32_t secondsLeft = 0;
    // Done and waiting for the player: ripe, laid, made, back with its payment.
    bool ready = false;
    // How many: the plots of a group, the products of one kind waiting on a machine.
    int32_t count = 1;
    // How long it has been ready, when its timer tells (the plots, an animal, a tree); -1 when it does
    // not (a machine's made products, the truck back with its payment) or it is not ready.
    int32_t secondsReady = -1;
    // Where the view goes when the row is tapped.
    engine::Ref<engine::GameObject> object;
};

}  // namespace game
