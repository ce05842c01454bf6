#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>

namespace frontend {

// What was asked for in this frame and in the one before. A picture asked for at the same size two
// frames running is worth making at that size; one whose size changes every frame (a board popping
// in, a bar filling, a turning truck) is drawn from a picture at hand until it settles, rather than
// made anew each frame.
template <class Key, class Hash, class Equal = std::equal_to<Key>>
class SteadyRequests {
  public:
    // Notes the request; true when the frame before asked for it too, or while settling everything.
    bool steady(const Key& key) {
        current_.insert(key);
        const bool held = settling_ || previous_.contains(key);
        if (!held) {
            standIns_ = true;
            ++standInCount_;
        }
        return held;
    }
    void nextFrame() {
        std::swap(previous_, current_);
        current_.clear();
        standIns_ = false;
    }
    // This frame asked for something new that was drawn from a stand-in: the same frame drawn again
    // next turn gets it made.
    [[nodiscard]] bool standIns() const { return standIns_; }
    // Counts the stand-ins drawn so far, so a caller can tell which of its steps drew one.
    [[nodiscard]] size_t standInCount() const { return standInCount_; }
    // While a new scene is prepared every request counts as steady: its first frame is made whole.
    void settle(bool on) { settling_ = on; }

  private:
    std::unordered_set<Key, Hash, Equal> previous_;
    std::unordered_set<Key, Hash, Equal> current_;
    bool settling_ = false;
    bool standIns_ = false;
    size_t standInCount_ = 0;
};

}  // namespace frontend
