#pragma once

namespace frontend {

class ArtBook;

// The art of the machines, idle and working.
class MachineArt {
  public:
    static void addTo(ArtBook& book);
};

}  // namespace frontend
