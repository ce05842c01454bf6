#pragma once

namespace frontend {

class ArtBook;

// The art of the barn, the silo, the shop, the order board and the farmhouse.
class BuildingArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
