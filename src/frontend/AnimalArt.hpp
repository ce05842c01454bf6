#pragma once

namespace frontend {

class ArtBook;

// The art of the animals in each of their states.
class AnimalArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
