#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

namespace frontend {

// How far two pictures are apart, for checking screens against reference pictures.
struct PictureDifference {
    bool sameSize = false;
    int differentPixels = 0;  // pixels with a channel off by more than the tolerance
    int largestDelta = 0;     // the largest channel difference anywhere
    double differentShare = 0.0;
};

class PictureDiff {
  public:
    [[nodiscard]] static PictureDifference compare(SDL_Surface* a, SDL_Surface* b, int tolerance);
    // Compares two PNG files; an error text when one cannot be read.
    [[nodiscard]] static std::optional<std::string> compareFiles(const std::filesystem::path& a,
                                                                 const std::filesystem::path& b,
                                                                 int tolerance, PictureDifference& out);
};

}  // namespace frontend
