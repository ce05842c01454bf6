#pragma once

namespace frontend {

class ArtBook;

// The art of panels, tiles, buttons, bars, the top bar and the lobby's pictures.
class UiArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
