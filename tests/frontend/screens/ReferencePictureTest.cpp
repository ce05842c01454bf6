// The real game's screens, drawn by the software renderer and compared with the pictures stored in
// tests/frontend/reference/. A failing comparison writes what was drawn next to the build, so a
// person can look; TILLHAVEN_UPDATE_REFERENCES=1 writes the new pictures over the references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL_image.h>

#include "engine/scene/Screen.hpp"
#include "frontend/PictureDiff.hpp"
#include "frontend/Snapshot.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// The reference canvas's own size: the interface at a scale of one.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
// Channel steps a different build of the same libraries may move a pixel by, and the share of
// pixels allowed past that (a glyph's edge, a filtered seam): far below any change a person sees.
constexpr int kTolerance = 10;
constexpr double kLargestShare = 0.002;
constexpr int kMaxFrames = 60 * 30;

std::filesystem::path referenceFile(const std::string& name) {
    return std::filesystem::path(TILLHAVEN_SOURCE_DIR) / "tests/frontend/reference" / (name + ".png");
}

std::filesystem::path actualFile(const std::string& name) {
    return std::filesystem::path(TILLHAVEN_BINARY_DIR) / "reference-actual" / (name + ".png");
}

bool updating() {
    const char* v = std::getenv("TILLHAVEN_UPDATE_REFERENCES");
    return v != nullptr && std::string(v) == "1";
}

std::string sceneOf(GameHarness& h) {
    const engine::Scene* s = h.engine().scenes().active();
    return s != nullptr ? s->name() : std::string();
}

// Runs frames until the scene is up and loaded; false when it never comes.
bool runUntilScene(GameHarness& h, const std::string& name) {
    for (int i = 0; i < kMaxFrames; ++i) {
        if (sceneOf(h) == name && !h.engine().scenes().isLoading()) return true;
        h.frames(1);
    }
    return false;
}

void lobby(GameHarness& h) {
    ASSERT_TRUE(runUntilScene(h, "Menu"));
    h.seconds(1.0);
}

// The farm of a new player, past the level-1 reward, as the lobby's play button opens it.
void newFarm(GameHarness& h) {
    ASSERT_NO_FATAL_FAILURE(lobby(h));
    ASSERT_TRUE(h.tap("ui:btnPlay"));
    ASSERT_TRUE(runUntilScene(h, "Tillhaven"));
    h.seconds(2.0);
    ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    h.seconds(1.0);
}

void compareWithReference(const std::string& name, SDL_Surface* drawn) {
    if (updating()) {
        EXPECT_EQ(frontend::Snapshot::savePng(drawn, referenceFile(name)), std::nullopt);
        return;
    }
    const frontend::SurfacePtr reference(IMG_Load(referenceFile(name).string().c_str()));
    ASSERT_NE(reference, nullptr) << "no reference picture " << referenceFile(name)
                                  << "; make it with TILLHAVEN_UPDATE_REFERENCES=1";
    const frontend::PictureDifference d = frontend::PictureDiff::compare(reference.get(), drawn, kTolerance);
    const bool same = d.sameSize && d.differentShare <= kLargestShare;
    if (same) return;
    std::filesystem::create_directories(actualFile(name).parent_path());
    (void)frontend::Snapshot::savePng(drawn, actualFile(name));
    ADD_FAILURE() << name << " differs from " << referenceFile(name) << ": " << d.differentPixels
                  << " pixels off by more than " << kTolerance << " (largest " << d.largestDelta
                  << "); what was drawn is in " << actualFile(name);
}

struct Screen {
    const char* name;
    std::function<void(GameHarness&)> reach;
};

TEST(ReferencePictures, ScreensLookAsTheirReferences) {
    const Screen screens[] = {{"lobby", lobby}, {"farm_new", newFarm}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        GameHarness h(std::string("picture-") + screen.name);
        h.engine().screen().resize(kWidth, kHeight);
        ASSERT_NO_FATAL_FAILURE(screen.reach(h));
        const frontend::SurfacePtr drawn = frontend::Snapshot::render(h.engine());
        ASSERT_NE(drawn, nullptr);
        compareWithReference(screen.name, drawn.get());
        // Every sprite the screen names has art of its own, none a placeholder.
        for (const std::string& line : h.log().recent())
            EXPECT_EQ(line.find("no art for the sprite"), std::string::npos) << line;
    }
}

}  // namespace
