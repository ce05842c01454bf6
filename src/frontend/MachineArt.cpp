#include "frontend/MachineArt.hpp"

#include "frontend/ArtBook.hpp"
#include "frontend/Sketch.hpp"

namespace frontend {

void MachineArt::addTo(ArtBook& /*book*/) {}

}  // namespace frontend
