#pragma once

namespace frontend {

class ArtBook;

// The art of the decorations a farm can be dressed with.
class DecorationArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
