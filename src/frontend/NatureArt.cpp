#include "frontend/NatureArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void NatureArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
