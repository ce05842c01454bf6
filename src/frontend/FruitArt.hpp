#pragma once

#include <string_view>

namespace frontend {

class ArtBook;
class Sketch;

// The fruit of the five fruit trees, as icons and hanging on the trees.
class FruitArt {
  public:
    static void addTo(ArtBook& book);
    // One fruit of `tree` ("AppleTree" ...) centred at (cx, cy), `size` across.
    static void fruit(const Sketch& s, std::string_view tree, double cx, double cy, double size);
};

}  // namespace frontend
