// How the art looks where the game shows it: the meadow tiles without seams, road pieces meet
// without a line across them, turned pictures keep clean edges, and boards keep one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/PictureDiff.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"

namespace {

using testing_support::pixel;
using testing_support::Rgb8;

// The farm's camera shows about 50 pixels a world unit.
constexpr float kPixelsPerUnit = 50.0F;

int luminance(const Rgb8& c) {
    return (c.r * 30 + c.g * 59 + c.b * 11) / 100;
}
int darkest(const Rgb8& c) {
    return std::max({c.r, c.g, c.b});
}

// A picture catalogue on a software renderer of its own, drawing into a surface of the given size.
struct SoftwareArt {
    SoftwareArt(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          art(renderer.get(), log, fonts, true) {}

    engine::Log log;
    frontend::SurfacePtr surface;
    frontend::RendererPtr renderer;
    frontend::FontLibrary fonts{log};
    frontend::ArtCatalogue art;
};

// A world sprite `size` units large, centred at `at` pixels and turned by `degrees`.
engine::DrawItem worldSprite(const std::string& name, engine::Vec2 at, engine::Vec2 size, float degrees = 0) {
    engine::DrawItem item;
    item.sprite = name;
    item.toScreen = engine::Affine2::trs(at, -degrees, {kPixelsPerUnit, -kPixelsPerUnit});
    item.local = {-size.x / 2, -size.y / 2, size.x, size.y};
    return item;
}

frontend::SurfacePtr draw(const engine::DrawItem& item, int width, int height, engine::Color background) {
    engine::Log log;
    engine::DrawList list;
    list.background = background;
    list.world.push_back(item);
    return frontend::Snapshot::render(list, width, height, log);
}

// The summed channel difference between two lines of `count` pixels, from `a` and from `b`, both
// running in the direction `step`.
long lineDifference(SDL_Surface* s, engine::Vec2 a, engine::Vec2 b, engine::Vec2 step, int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        const Rgb8 p = pixel(s, static_cast<int>(a.x + step.x * i), static_cast<int>(a.y + step.y * i));
        const Rgb8 q = pixel(s, static_cast<int>(b.x + step.x * i), static_cast<int>(b.y + step.y * i));
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum;
}

// Laid side by side, a tile's last column meets the next tile's first: across that seam the grass
// changes no more than between two neighbouring columns inside the tile.
TEST(Art, MeadowTilesMeetWithoutASeam) {
    constexpr int kSide = 600;
    const frontend::SurfacePtr tile = draw(worldSprite("Ground", {kSide / 2.0F, kSide / 2.0F}, {12, 12}),
                                           kSide, kSide, engine::Color::black());
    constexpr float kLast = kSide - 1;
    constexpr float kMiddle = kSide / 2.0F;
    const auto columns = [&](float x0, float x1) {
        return lineDifference(tile.get(), {x0, 0}, {x1, 0}, {0, 1}, kSide);
    };
    const auto rows = [&](float y0, float y1) {
        return lineDifference(tile.get(), {0, y0}, {0, y1}, {1, 0}, kSide);
    };
    const long inside = std::max(columns(kMiddle - 1, kMiddle), rows(kMiddle - 1, kMiddle));
    EXPECT_LE(columns(kLast, 0), inside * 2) << "left and right edges";
    EXPECT_LE(rows(kLast, 0), inside * 2) << "top and bottom edges";
}

// A road piece as the game lays it, turned along its way: its end fades into the grass over the
// reach that overlaps the next piece, with nothing darker than road or grass across it, and its
// turned sides leave no dark fringe.
TEST(Art, RoadEndsFadeWithoutALineAcrossThem) {
    const engine::Color grass = engine::Color::rgb(200, 230, 170);
    const float degrees = 30;
    const float length = 5.2F;
    const engine::Vec2 centre{300, 200};
    const frontend::SurfacePtr shot =
        draw(worldSprite("Road", centre, {length, 1.5F}, degrees), 600, 400, grass);
    const float r = degrees * std::numbers::pi_v<float> / 180.0F;
    const engine::Vec2 along{std::cos(r), -std::sin(r)};
    const engine::Vec2 across{std::sin(r), std::cos(r)};
    const auto at = [&](float alongUnits, float acrossUnits) {
        const engine::Vec2 p =
            centre + along * (alongUnits * kPixelsPerUnit) + across * (acrossUnits * kPixelsPerUnit);
        return pixel(shot.get(), static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    };
    const int ground = luminance(Rgb8::of(grass));
    const int road = luminance(at(0, 0));
    const float end = length / 2;
    EXPECT_LE(std::abs(luminance(at(end - 0.03F, 0)) - ground), 25) << "the very end is almost all grass";
    for (float t = end - 0.6F; t < end; t += 0.02F) {
        EXPECT_GE(luminance(at(t, 0)), std::min(ground, road) - 12) << t << " units from the middle";
    }
    for (float s = 0; s < 1.2F; s += 0.02F) {
        EXPECT_GT(darkest(at(0, s)), 90) << s << " units across";
    }
}

// A turned picture that is opaque inside still gets soft edges, not the unblended black of its
// corners (the software renderer's turned copies).
TEST(Art, ATurnedOpaquePictureHasNoDarkFringe) {
    const frontend::SurfacePtr shot =
        draw(worldSprite("Ground", {300, 300}, {6, 6}, 30), 600, 600, engine::Color::white());
    int dark = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x)
            dark += darkest(pixel(shot.get(), x, y)) < 60 ? 1 : 0;
    }
    EXPECT_EQ(dark, 0);
}

// A backdrop larger than the screen is painted only where the screen shows it; that part is the
// same as the same place of the whole picture, to a step of antialiasing (soft shadows reach a pixel
// less far over the part's edge, which lies beyond the screen's).
TEST(Art, APartOfABackdropIsThatPlaceOfTheWholePicture) {
    SoftwareArt software(64, 64);
    frontend::ArtCatalogue& art = software.art;
    const SDL_Rect part{96, 64, 160, 128};
    const frontend::ArtTexture whole = art.part("ui:LobbyBack", 420, 240, 0.3F, {0, 0, 420, 240});
    const frontend::ArtTexture piece = art.part("ui:LobbyBack", 420, 240, 0.3F, part);
    ASSERT_EQ(piece.width, part.w);
    ASSERT_EQ(piece.height, part.h);
    void* wholePixels = nullptr;
    void* piecePixels = nullptr;
    int wholePitch = 0;
    int piecePitch = 0;
    ASSERT_EQ(SDL_LockTexture(whole.texture, nullptr, &wholePixels, &wholePitch), 0);
    ASSERT_EQ(SDL_LockTexture(piece.texture, nullptr, &piecePixels, &piecePitch), 0);
    int different = 0;
    for (int y = 1; y + 1 < part.h; ++y) {
        const auto* a = static_cast<const uint32_t*>(wholePixels) +
                        static_cast<ptrdiff_t>(y + part.y) * wholePitch / 4 + part.x;
        const auto* b =
            static_cast<const uint32_t*>(piecePixels) + static_cast<ptrdiff_t>(y) * piecePitch / 4;
        for (int x = 1; x + 1 < part.w; ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const int d = std::abs(static_cast<int>((a[x] >> shift) & 0xFF) -
                                       static_cast<int>((b[x] >> shift) & 0xFF));
                different += d > 2 ? 1 : 0;
            }
        }
    }
    SDL_UnlockTexture(piece.texture);
    SDL_UnlockTexture(whole.texture);
    EXPECT_EQ(different, 0);
}

// A picture shown at a size (or a turn) for one frame only, as while a board pops in, is drawn from
// the picture at hand; asked for two frames running, or while a scene is prepared, it is made.
TEST(Art, PicturesAreMadeAtTheSizeShownOnceThatSizeHolds) {
    SoftwareArt software(64, 64);
    frontend::ArtCatalogue& art = software.art;
    EXPECT_NE(art.texture("Cow_Idle", 90, 90).width, 90);
    EXPECT_EQ(art.turned("Road", 300, 60, 1.0F, 20.0, false, false).texture, nullptr);
    art.nextFrame();
    EXPECT_EQ(art.texture("Cow_Idle", 90, 90).width, 90);
    EXPECT_NE(art.turned("Road", 300, 60, 1.0F, 20.0, false, false).texture, nullptr);
    // A size that changes every frame is never made.
    for (int size = 100; size < 110; ++size) {
        art.nextFrame();
        EXPECT_NE(art.texture("Cow_Idle", static_cast<float>(size), static_cast<float>(size)).width, size);
    }
    art.settle(true);
    EXPECT_EQ(art.texture("Cow_Idle", 120, 120).width, 120);
    EXPECT_NE(art.turned("Road", 300, 60, 1.0F, 35.0, false, false).texture, nullptr);
}

// Where a board's light field begins, in pixels from its left edge along its middle.
int fieldStart(float uiScale, engine::Vec2 size) {
    engine::DrawItem board;
    board.kind = engine::DrawItem::Kind::Image;
    board.world = false;
    board.sprite = "ui:Panel";
    board.toScreen = engine::Affine2::trs({20, 20}, 0, {uiScale, -uiScale});
    board.local = {0, -size.y, size.x, size.y};
    engine::Log log;
    engine::DrawList list;
    list.overlay.push_back(board);
    const int width = static_cast<int>(size.x * uiScale) + 40;
    const int height = static_cast<int>(size.y * uiScale) + 40;
    const frontend::SurfacePtr shot = frontend::Snapshot::render(list, width, height, log);
    const int y = 20 + static_cast<int>(size.y * uiScale * 0.6F);
    for (int x = 20; x < width / 2; ++x) {
        if (luminance(pixel(shot.get(), x, y)) > 205) return x - 20;
    }
    return -1;
}

// The frame follows the interface's scale, not the board's size: a small notice and the big order
// board have the same frame on the same screen.
TEST(Art, BoardsKeepOneFrameWhateverTheirSize) {
    const int small = fieldStart(1.5F, {300, 220});
    const int big = fieldStart(1.5F, {790, 470});
    ASSERT_GT(small, 0);
    EXPECT_NEAR(big, small, 2);
    const int twice = fieldStart(3.0F, {300, 220});
    EXPECT_NEAR(twice, small * 2, 4);
}

}  // namespace

// A plot just sown looks sown, and shows what: the first growth picture of every crop stands out from
// bare soil and from every other crop's, at the size a plot is shown on the farm.
TEST(Art, APlotJustSownLooksSownAndTellsItsCrop) {
    const auto plot = [](const char* crop) {
        engine::Log log;
        engine::DrawList list;
        list.background = engine::Color::rgb(120, 180, 80);
        list.world.push_back(worldSprite("Patch", {30, 30}, {1.1F, 1.1F}));
        if (crop != nullptr)
            list.world.push_back(worldSprite(std::string(crop) + "_0", {30, 30}, {1.1F, 1.1F}));
        return frontend::Snapshot::render(list, 60, 60, log);
    };
    const char* crops[] = {"Wheat", "Corn", "Sugarcane", "Carrot", "Soybean", "Lavender"};
    const frontend::SurfacePtr bare = plot(nullptr);
    std::vector<frontend::SurfacePtr> sown;
    for (const char* crop : crops)
        sown.push_back(plot(crop));
    // Plainly: a tenth of the plot's pixels and more, by more than a faint shading would move them.
    constexpr int kPlain = 40;
    constexpr double kShare = 0.1;
    for (size_t i = 0; i < sown.size(); ++i) {
        EXPECT_GT(frontend::PictureDiff::compare(sown[i].get(), bare.get(), kPlain).differentShare, kShare)
            << crops[i];
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GT(frontend::PictureDiff::compare(sown[i].get(), sown[j].get(), kPlain).differentShare,
                      0.02)
                << crops[i] << " and " << crops[j];
        }
    }
}

// A raindrop's picture made tinted and faded, copied plainly, is the picture SDL copies with that tint
// and fade, for a drop at its full alpha, a splash and a drop fading in.
TEST(Art, ATintedPictureCopiedPlainlyIsThePictureCopiedWithItsTint) {
    SoftwareArt software(64, 48);
    frontend::ArtCatalogue& art = software.art;
    art.settle(true);
    const struct {
        const char* sprite;
        SDL_Color tint;
    } cases[] = {
        {"Rain", {225, 236, 255, 235}}, {"Splash", {220, 235, 255, 170}}, {"Rain", {225, 236, 255, 44}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        const frontend::ArtTexture plain =
            art.texture(c.sprite, 24.0F * static_cast<float>(art.aspect(c.sprite)), 24);
        const frontend::ArtTexture tinted =
            art.tinted(c.sprite, 24.0F * static_cast<float>(art.aspect(c.sprite)), 24, c.tint);
        ASSERT_NE(tinted.texture, nullptr);
        ASSERT_EQ(tinted.width, plain.width);
        ASSERT_EQ(tinted.height, plain.height);
        ASSERT_LE(plain.width, 30);
        SDL_SetRenderDrawColor(software.renderer.get(), 60, 90, 50, 255);
        SDL_RenderClear(software.renderer.get());
        SDL_SetTextureColorMod(plain.texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(plain.texture, c.tint.a);
        const SDL_Rect left{0, 0, plain.width, plain.height};
        const SDL_Rect right{32, 0, plain.width, plain.height};
        SDL_RenderCopy(software.renderer.get(), plain.texture, nullptr, &left);
        SDL_RenderCopy(software.renderer.get(), tinted.texture, nullptr, &right);
        SDL_RenderFlush(software.renderer.get());
        int largest = 0;
        int drawn = 0;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                const Rgb8 a = pixel(software.surface.get(), x, y);
                const Rgb8 b = pixel(software.surface.get(), x + 32, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (a.g != 90) ++drawn;
            }
        }
        EXPECT_LE(largest, 2);
        EXPECT_GT(drawn, 10);
    }
}

namespace {

// Every icon the art knows, side by side on the parchment of a board's tile.
struct IconSheet {
    static constexpr int kCell = 48;
    static constexpr int kColumns = 16;
    static constexpr Rgb8 kTile{251, 236, 200};

    explicit IconSheet(const std::vector<std::string>& icons) {
        engine::Log log;
        engine::DrawList list;
        list.background = engine::Color::rgb(kTile.r, kTile.g, kTile.b);
        for (size_t i = 0; i < icons.size(); ++i) {
            const engine::Vec2 at{(static_cast<float>(column(i)) + 0.5F) * kCell,
                                  (static_cast<float>(row(i)) + 0.5F) * kCell};
            engine::DrawItem item = worldSprite(icons[i], at, {0.9F, 0.9F});
            item.toScreen = engine::Affine2::trs(at, 0, {kCell, -kCell});
            list.world.push_back(item);
        }
        const int rows = row(icons.size() - 1) + 1;
        sheet = frontend::Snapshot::render(list, kCell * kColumns, kCell * rows, log);
    }
    static int column(size_t i) { return static_cast<int>(i % kColumns); }
    static int row(size_t i) { return static_cast<int>(i / kColumns); }

    // Of the pixels either of two icons paints, the share that clearly differ between them.
    [[nodiscard]] double apart(size_t i, size_t j) const {
        int painted = 0;
        int different = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const Rgb8 a = pixel(sheet.get(), column(i) * kCell + x, row(i) * kCell + y);
                const Rgb8 b = pixel(sheet.get(), column(j) * kCell + x, row(j) * kCell + y);
                painted += a.near(kTile, 24) && b.near(kTile, 24) ? 0 : 1;
                different += a.near(b, 40) ? 0 : 1;
            }
        }
        return painted == 0 ? 0.0 : static_cast<double>(different) / painted;
    }

    frontend::SurfacePtr sheet;
};

}  // namespace

// Every icon tells its thing apart from every other at the size a board shows it (goods, crops,
// products, tools, animals, pens, machines, decorations): of what either of two icons paints, a good
// share looks plainly different in the other. Only a name that is another's picture on purpose (a feed
// tag is its feed's sack) shows the same.
TEST(Art, EveryIconStandsApartFromEveryOther) {
    SoftwareArt software(8, 8);
    std::vector<std::string> icons;
    for (const std::string& name : software.art.names()) {
        if (name.starts_with("icon:")) icons.push_back(name);
    }
    ASSERT_GT(icons.size(), 100U);
    const IconSheet sheet(icons);
    // Twins (the same picture in another shade) stay near a tenth.
    constexpr double kApart = 0.3;
    for (size_t i = 0; i < icons.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (software.art.original(icons[i]) == software.art.original(icons[j])) continue;
            EXPECT_GT(sheet.apart(i, j), kApart) << icons[i] << " and " << icons[j];
        }
    }
}
