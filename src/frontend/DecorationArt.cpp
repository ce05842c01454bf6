#include "frontend/DecorationArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void DecorationArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
