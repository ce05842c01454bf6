#include "frontend/BuildingArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void BuildingArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
