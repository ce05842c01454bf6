/*
 * Maps layer names to their position in a back-to-front list, which serves as the first part of a
 * draw order; "Default" is kept in the list so that index() has a fallback.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, back to front. Unknown names sort with "Default".
class SortingLayers {
  public:
    SortingLayers() : layers_{"Default"} {}

    void define(std::vector<std::string> backToFront) {
        layers_ = std::move(backToFront);
        // Defining "Ground", "Top" gives Default 0, Ground 1, Top 2, and an unknown name then
        // yields 0.
        if (std::find(layers_.begin(), layers_.end(), "Default") == layers_.end()) {
            layers_.insert(layers_.begin(), "Default");
        }
    }
    [[nodiscard]] int index(std::string_view name) const {
        const auto it = std::find(layers_.begin(), layers_.end(), name);
        if (it != layers_.end()) return static_cast<int>(it - layers_.begin());
        const auto fallback = std::find(layers_.begin(), layers_.end(), "Default");
        return static_cast<int>(fallback - layers_.begin());
    }
    [[nodiscard]] const std::vector<std::string>& names() const { return layers_; }

  private:
    std::vector<std::string> layers_;
};

}  // namespace engine
