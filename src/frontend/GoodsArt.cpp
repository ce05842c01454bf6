#include "frontend/GoodsArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void GoodsArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
