#pragma once

namespace frontend {

class ArtBook;

// The farm's land: the meadow it is laid with, tile by tile, and the dirt road the truck drives on.
class GroundArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
