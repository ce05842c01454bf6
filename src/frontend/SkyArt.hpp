#pragma once

namespace frontend {

class ArtBook;

// The art of the sky and the holidays: the rocket of a firework, raindrop splashes, a cloud's shadow,
// the light switches, the fireworks button and the gift box as it is opened.
class SkyArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
