#include "frontend/EffectArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void EffectArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
