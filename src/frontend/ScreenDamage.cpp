/*
 * Changed areas are marked on a grid of tiles, and the marked tiles are joined into rectangles
 * only when someone asks for them. reset sizes the grid, add marks tiles and makes the rectangles
 * stale, and rects rebuilds them row by row through closeRuns. touching relies on the
 * tile-to-rectangle table that this rebuild fills.
 */
#include "frontend/ScreenDamage.hpp"

#include <algorithm>

namespace frontend {

void ScreenDamage::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounding up gives a partial tile at the edge its own column: a width of 20 makes 3 columns,
    // the last only 4 pixels wide on the screen.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    marked_ = 0;
    rects_.clear();
    rectsMade_ = false;
}

bool ScreenDamage::tilesUnder(const SDL_Rect& area, int& c0, int& r0, int& c1, int& r1) const {
    const int x0 = std::max(0, area.x);
    const int y0 = std::max(0, area.y);
    const int x1 = std::min(width_, area.x + area.w);
    const int y1 = std::min(height_, area.y + area.h);
    if (x1 <= x0 || y1 <= y0) return false;
    c0 = x0 / kTile;
    r0 = y0 / kTile;
    // The last pixel inside the area picks the last tile, so an area ending exactly on a tile
    // border does not spill over: x 8 with width 8 gives columns 1 to 2, the end excluded.
    c1 = (x1 - 1) / kTile + 1;
    r1 = (y1 - 1) / kTile + 1;
    return true;
}

void ScreenDamage::add(const SDL_Rect& area) {
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    if (!tilesUnder(area, c0, r0, c1, r1)) return;
    rectsMade_ = false;
    for (int row = r0; row < r1; ++row) {
        for (int column = c0; column < c1; ++column) {
            uint8_t& tile = at(column, row);
            // Only a tile's first marking counts, so overlapping areas do not inflate share or
            // empty.
            marked_ += tile == 0 ? 1 : 0;
            tile = 1;
        }
    }
}

void ScreenDamage::addWhole() {
    add({0, 0, width_, height_});
}

double ScreenDamage::share() const {
    return tiles_.empty() ? 0.0 : static_cast<double>(marked_) / static_cast<double>(tiles_.size());
}

bool ScreenDamage::covers(const SDL_Rect& area) const {
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    // An area with no pixel on the screen has nothing left to draw, so it counts as covered.
    if (!tilesUnder(area, c0, r0, c1, r1)) return true;
    for (int row = r0; row < r1; ++row) {
        for (int column = c0; column < c1; ++column) {
            if (tiles_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                       static_cast<size_t>(column)] == 0)
                return false;
        }
    }
    return true;
}

void ScreenDamage::touching(const SDL_Rect& area, std::vector<uint32_t>& into) {
    into.clear();
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    // The rectangles must be current before the table is read, or the indices would belong to an
    // older list.
    static_cast<void>(rects());
    if (!tilesUnder(area, c0, r0, c1, r1)) return;
    for (int row = r0; row < r1; ++row) {
        for (int column = c0; column < c1; ++column) {
            const size_t tile =
                static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
            // Unmarked tiles hold 0 in the table, which is also a real index, so the tile itself
            // has to be checked.
            if (tiles_[tile] != 0) into.push_back(rectOf_[tile]);
        }
    }
    // Several tiles often share a rectangle; sorting brings equal indices together for unique to
    // drop.
    std::sort(into.begin(), into.end());
    into.erase(std::unique(into.begin(), into.end()), into.end());
}

// The returned list is reused, so a later reset, or a rebuild after add, changes it under whoever
// holds the reference.
const std::vector<SDL_Rect>& ScreenDamage::rects() {
    if (rectsMade_) return rects_;
    rects_.clear();
    open_.clear();
    rectOf_.assign(tiles_.size(), 0);
    for (int row = 0; row < rows_; ++row)
        closeRuns(row);
    // Tiles at the right and bottom edges hang over the screen.
    for (SDL_Rect& r : rects_) {
        r.w = std::min(r.w, width_ - r.x);
        r.h = std::min(r.h, height_ - r.y);
    }
    rectsMade_ = true;
    return rects_;
}

// Rows must come in order from the top, as open_ holds just the runs of the row directly above. If
// columns 2 to 5 are marked in two rows, one rectangle grows to 16 high; a third row with only 2
// to 4 starts another.
void ScreenDamage::closeRuns(int row) {
    next_.clear();
    size_t above = 0;
    for (int column = 0; column < columns_;) {
        if (at(column, row) == 0) {
            ++column;
            continue;
        }
        const int from = column;
        while (column < columns_ && at(column, row) != 0)
            ++column;
        // Runs are stored from left to right, so this position only moves forward within a row.
        while (above < open_.size() && open_[above].from < from)
            ++above;
        // The run of the same columns in the row above grows down; any other run starts a rectangle.
        if (above < open_.size() && open_[above].from == from && open_[above].to == column) {
            rects_[open_[above].rect].h += kTile;
            next_.push_back(open_[above]);
        } else {
            rects_.push_back({from * kTile, row * kTile, (column - from) * kTile, kTile});
            next_.push_back({from, column, rects_.size() - 1});
        }
        const size_t first = static_cast<size_t>(row) * static_cast<size_t>(columns_);
        std::fill(rectOf_.begin() + static_cast<std::ptrdiff_t>(first + static_cast<size_t>(from)),
                  rectOf_.begin() + static_cast<std::ptrdiff_t>(first + static_cast<size_t>(column)),
                  static_cast<uint32_t>(next_.back().rect));
    }
    // Runs that were not continued drop out here, so a gap of one row ends a rectangle.
    open_.swap(next_);
}

}  // namespace frontend
