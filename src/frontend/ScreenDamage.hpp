#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace frontend {

// The part of the screen a frame must draw again: the places where something was or now is. It is
// kept as small square tiles, so a shower of drops that each touch a few tiles adds up to the tiles
// they touch rather than to one box around them all, and handed back as a few rectangles that do not
// overlap, each drawn and presented once.
class ScreenDamage {
  public:
    // The side of a tile, in pixels.
    static constexpr int kTile = 8;

    // Nothing damaged, on a screen of width x height.
    void reset(int width, int height);
    // The pixels of `area` (cut to the screen) change.
    void add(const SDL_Rect& area);
    void addWhole();

    [[nodiscard]] bool empty() const { return marked_ == 0; }
    // The share of the screen's tiles to draw again, 0 to 1.
    [[nodiscard]] double share() const;
    // Rectangles covering every damaged tile, cut to the screen, none overlapping another.
    [[nodiscard]] const std::vector<SDL_Rect>& rects();
    // Every pixel of `area` on the screen is damaged.
    [[nodiscard]] bool covers(const SDL_Rect& area) const;
    // The rectangles (indices into rects()) that `area` touches, into `into`.
    void touching(const SDL_Rect& area, std::vector<uint32_t>& into);

  private:
    [[nodiscard]] uint8_t& at(int column, int row) {
        return tiles_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
    }
    void closeRuns(int row);
    // The tiles that `area` lies on, as columns [c0, c1) and rows [r0, r1); false when it is off the screen.
    [[nodiscard]] bool tilesUnder(const SDL_Rect& area, int& c0, int& r0, int& c1, int& r1) const;

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    size_t marked_ = 0;
    std::vector<uint8_t> tiles_;
    // The rectangle each damaged tile is in.
    std::vector<uint32_t> rectOf_;
    // Rectangles of runs of tiles; runs of the same columns in rows one below the other join.
    std::vector<SDL_Rect> rects_;
    bool rectsMade_ = false;
    // Per run of the row above: its columns and the rectangle it grows.
    struct Open {
        int from = 0;
        int to = 0;
        size_t rect = 0;
    };
    std::vector<Open> open_;
    std::vector<Open> next_;
};

}  // namespace frontend
