#pragma once

#include <cstddef>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

class StoreReader;

// A pool child's own part of its save record (a plot's crop, a pen's animals, a machine's queue, a
// tree's timer). Save and Load write and read the parts every child has (shown or not, where it
// stands) and hand the rest to the child's component that implements this.
class PoolRecord {
  public:
    PoolRecord() = default;
    PoolRecord(const PoolRecord&) = delete;
    PoolRecord& operator=(const PoolRecord&) = delete;
    virtual ~PoolRecord() = default;

    // `index` is the child's index in its container.
    virtual void SaveRecord(engine::KeyValueStore& store, size_t index) const = 0;
    // Called for an active child once its shown state and position are restored. A value that cannot be
    // read is skipped.
    virtual void LoadRecord(const StoreReader& reader, size_t index) = 0;
};

}  // namespace game
