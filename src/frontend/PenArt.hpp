#pragma once

namespace frontend {

class ArtBook;

// The art of the pens and coops: each yard as bought, its front (what stands before the animals in
// it), and its icon with one of its animals in the yard.
class PenArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
