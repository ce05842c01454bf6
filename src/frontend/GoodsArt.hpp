#pragma once

namespace frontend {

class ArtBook;

// The art of the icons of things: crops, fruit, animal products, feed, goods, tools, store items, currencies.
class GoodsArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
