#include "frontend/ScreenDamage.hpp"

#include <algorithm>

namespace frontend {

void ScreenDamage::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    marked_ = 0;
    rects_.clear();
    rectsMade_ = false;
}

void ScreenDamage::add(const SDL_Rect& area) {
    const int x0 = std::max(0, area.x);
    const int y0 = std::max(0, area.y);
    const int x1 = std::min(width_, area.x + area.w);
    const int y1 = std::min(height_, area.y + area.h);
    if (x1 <= x0 || y1 <= y0) return;
    rectsMade_ = false;
    for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
        for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column) {
            uint8_t& tile = at(column, row);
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

const std::vector<SDL_Rect>& ScreenDamage::rects() {
    if (rectsMade_) return rects_;
    rects_.clear();
    open_.clear();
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
        while (above < open_.size() && open_[above].from < from)
            ++above;
        // The run of the same columns in the row above grows down; any other run starts a rectangle.
        if (above < open_.size() && open_[above].from == from && open_[above].to == column) {
            rects_[open_[above].rect].h += kTile;
            next_.push_back(open_[above]);
            continue;
        }
        rects_.push_back({from * kTile, row * kTile, (column - from) * kTile, kTile});
        next_.push_back({from, column, rects_.size() - 1});
    }
    open_.swap(next_);
}

}  // namespace frontend
