#include "frontend/CropArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void CropArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
