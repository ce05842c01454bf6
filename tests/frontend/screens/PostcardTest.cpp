// F12's postcard: the farm's picture with a ribbon across its foot that names the farm, its level and
// the day, and the notice of where it went.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "app/Postcard.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"
#include "game/TillhavenGame.hpp"
#include "game/screens/PostcardRibbon.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using testing_support::pixel;
using testing_support::Rgb8;

frontend::SurfacePtr readBack(const std::filesystem::path& file) {
    const frontend::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    return frontend::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Pixels of the row that are the ribbon's colour (over whatever the farm shows under it).
int ribbonPixels(SDL_Surface* picture, int y) {
    const Rgb8 ribbon = Rgb8::of(game::PostcardRibbon::kColour);
    int n = 0;
    for (int x = 0; x < picture->w; ++x)
        n += pixel(picture, x, y).near(ribbon, 24) ? 1 : 0;
    return n;
}

// Light pixels (the texts) in a third of the ribbon.
int lightPixels(SDL_Surface* picture, const engine::Rect& band, int third) {
    int n = 0;
    const int x0 = static_cast<int>(band.width) * third / 3;
    const int x1 = static_cast<int>(band.width) * (third + 1) / 3;
    for (int y = static_cast<int>(band.y); y < static_cast<int>(band.yMax()); ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb8 p = pixel(picture, x, y);
            n += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
        }
    }
    return n;
}

TEST(Postcard, TheFarmsPictureCarriesTheRibbonWithItsNameLevelAndDay) {
    GameHarness h("postcard", "2026-06-10 10:00:00");
    h.newFarm();
    h.seconds(3.0);
    const std::filesystem::path file = h.dir() / "postcard.png";
    const game::TillhavenGame game;
    ASSERT_EQ(app::Postcard::write(h.engine(), game, file), std::nullopt);
    const frontend::SurfacePtr postcard = readBack(file);
    const frontend::SurfacePtr plain = frontend::Snapshot::render(h.engine());
    ASSERT_NE(postcard, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(postcard->w, h.engine().screen().width());
    const engine::Rect band = game::PostcardRibbon::Band(postcard->w, postcard->h);
    // The ribbon runs the whole width, over what the plain picture shows there.
    const int top = static_cast<int>(band.y) + 2;
    EXPECT_GT(ribbonPixels(postcard.get(), top), postcard->w * 9 / 10);
    EXPECT_LT(ribbonPixels(plain.get(), top), postcard->w / 10);
    // Above it the picture is the farm's own.
    EXPECT_LT(ribbonPixels(postcard.get(), static_cast<int>(band.y) - 4), postcard->w / 10);
    // The name, the level and the day, one in each third.
    for (int third = 0; third < 3; ++third) {
        SCOPED_TRACE(third);
        EXPECT_GT(lightPixels(postcard.get(), band, third), 40);
    }
}

TEST(Postcard, TheDayAndTheNoticeAreThePlayersTexts) {
    GameHarness h("postcard-notice", "2026-06-10 10:00:00");
    h.newFarm();
    h.seconds(1.0);
    EXPECT_EQ(game::PostcardRibbon::DayText(*engine::DateTime::fromCivil(2026, 6, 1)), "06/01/2026");
    const game::TillhavenGame game;
    game.postcardSaved(h.engine(), "/home/ann/Pictures/tillhaven-2026-06-10-10-00-00.png");
    const engine::GameObject* notice = h.scene().find("txtNotifiSystem");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->getComponent<engine::Text>()->text,
              "Postcard saved: /home/ann/Pictures/tillhaven-2026-06-10-10-00-00.png");
}

}  // namespace
