#include "frontend/AnimalArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void AnimalArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
