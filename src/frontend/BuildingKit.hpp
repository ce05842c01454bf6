#pragma once

#include <string_view>

#include "frontend/Sketch.hpp"

namespace frontend {

// Parts that buildings, machines, pens and decorations are put together from, so they all share
// one carpentry: plank walls, roofs, windows, doors, fences, signs and puffs of steam.
class BuildingKit {
  public:
    static void plankWall(const Sketch& s, double x, double y, double w, double h, Rgb wood);
    static void brickWall(const Sketch& s, double x, double y, double w, double h);
    // A pitched roof over [x, x + w] whose eaves are at `eaves` and ridge at `ridge`.
    static void roof(const Sketch& s, double x, double w, double eaves, double ridge, Rgb tiles);
    static void window(const Sketch& s, double x, double y, double w, double h, bool lit = false);
    static void door(const Sketch& s, double x, double y, double w, double h, Rgb wood);
    // A row of fence posts with two rails from (x0, y) to (x1, y).
    static void fence(const Sketch& s, double x0, double x1, double y, double height, Rgb wood);
    // A round sign on a short post showing an emoji.
    static void sign(const Sketch& s, double cx, double cy, double r, std::string_view glyph);
    static void steam(const Sketch& s, double x, double y, double size);
    static void chimney(const Sketch& s, double x, double top, double bottom, double w);
};

}  // namespace frontend
