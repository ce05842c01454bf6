#pragma once

namespace frontend {

class ArtBook;

// The art of fruit trees, obstacles and clouds.
class NatureArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
