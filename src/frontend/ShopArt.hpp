#pragma once

namespace frontend {

class ArtBook;

// The shop's pictures: its tabs, the item cards, the lock over a card, the sold-out ribbon and the
// sparkle over something just put down.
class ShopArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
