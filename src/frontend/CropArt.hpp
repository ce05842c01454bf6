#pragma once

namespace frontend {

class ArtBook;

// The art of the crops on their plots: soil, sprouts and ripe plants.
class CropArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
