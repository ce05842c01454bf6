#pragma once

#include <string_view>

namespace frontend {

class Sketch;

// How an animal holds itself in its picture.
struct AnimalPose {
    // 0 standing, 1 its head right down at its food.
    double headDown = 0;
    // Its food before it: a bowl of feed, or for a fish its pellets on the water.
    bool fed = false;
};

// The farm's animals, drawn as the buildings are: shaded shapes in a warm outline. Each is a portrait
// that fills a box 100 units across, facing left, its feet on the line y = 94, its back clear of the
// box's top right corner (where a pen's pictures show what it wants or has ready).
class AnimalFigures {
  public:
    static void figure(const Sketch& s, std::string_view animal, AnimalPose pose = {});
    // The animal's head alone, centred at (cx, cy), `size` across: the face on its feed sack.
    static void head(const Sketch& s, std::string_view animal, double cx, double cy, double size);
    // The front of an animal's bowl, its rim at (cx, cy), `halfWidth` either side.
    static void bowl(const Sketch& s, double cx, double cy, double halfWidth);
};

}  // namespace frontend
