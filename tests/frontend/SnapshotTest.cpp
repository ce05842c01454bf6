/*
 * Saves a small surface as a PNG and reads it back, then saves to a device that is always full and
 * expects the failure as text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <SDL_image.h>

#include "frontend/Snapshot.hpp"

namespace {

frontend::SurfacePtr picture() {
    frontend::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 200, 120, 40));
    return surface;
}

TEST(Snapshot, APictureIsWrittenWholeOrReportedAsFailed) {
    const frontend::SurfacePtr shot = picture();
    // The process id keeps test processes that run side by side from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tillhaven-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(frontend::Snapshot::savePng(shot.get(), file), std::nullopt);
    const frontend::SurfacePtr back(IMG_Load(file.c_str()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64);
    std::filesystem::remove(file);
    // A full disk takes the bytes and fails only as they are flushed.
    EXPECT_EQ(frontend::Snapshot::savePng(shot.get(), "/dev/full"),
              "cannot write /dev/full: No space left on device");
    // A failed save must leave this target in place, since it is a device and not a half-written
    // picture.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
