#pragma once

namespace frontend {

class ArtBook;

// The art of the truck, stars, weather, sparks, fireworks, lights and shadows.
class EffectArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
