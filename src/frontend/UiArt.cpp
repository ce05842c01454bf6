#include "frontend/UiArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void UiArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
