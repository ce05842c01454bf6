// Texts as the software renderer draws them: inside their box however long they are, mirrored when
// they read right to left, where TextPainter::measure says they are, and in every language of the
// string table without a box for a missing letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"
#include "frontend/TextPainter.hpp"

namespace {

using testing_support::countOther;
using testing_support::pixel;
using testing_support::Rgb8;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
const engine::Color kBackground = engine::Color::rgb(40, 60, 40);

const char* const kArabic = "مرحبا بك في المزرعة";
const char* const kLongWord = "Lagerhauserweiterungsgenehmigung";

// A text in the box of w x h screen pixels whose top left corner is at (x, y).
engine::DrawItem text(const std::string& words, float x, float y, float w, float h, float size) {
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::Text;
    item.world = false;
    item.toScreen = {1, 0, 0, -1, x, y + h};
    item.local = {0, 0, w, h};
    item.text = words;
    item.fontSize = size;
    item.color = engine::Color::rgb(250, 240, 200);
    return item;
}

// A plain box of colour under a text, so a person looking at the picture sees the text's box.
engine::DrawItem boxUnder(const engine::DrawItem& t) {
    engine::DrawItem box = t;
    box.kind = engine::DrawItem::Kind::Image;
    box.text.clear();
    box.color = engine::Color::rgb(95, 70, 45);
    return box;
}

frontend::SurfacePtr drawn(const std::vector<engine::DrawItem>& items) {
    engine::Log log;
    engine::DrawList list;
    list.background = kBackground;
    list.overlay = items;
    return frontend::Snapshot::render(list, kWidth, kHeight, log);
}

struct Bounds {
    int x0 = kWidth;
    int y0 = kHeight;
    int x1 = -1;
    int y1 = -1;
};
// Where the picture differs from the background.
Bounds inkOf(SDL_Surface* s) {
    Bounds b;
    const Rgb8 background = Rgb8::of(kBackground);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixel(s, x, y).near(background, 24)) continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    }
    return b;
}

std::vector<engine::DrawItem> crowdedTexts() {
    std::vector<engine::DrawItem> items;
    items.push_back(text(kLongWord, 100, 40, 160, 40, 24));
    engine::DrawItem oneLine = text("Do you want to leave the farm for now?", 300, 40, 200, 30, 22);
    oneLine.wrap = false;
    items.push_back(oneLine);
    items.push_back(text("Do you want to leave the farm for now?", 100, 200, 180, 44, 22));
    engine::DrawItem outlined = text("123456789", 400, 200, 60, 22, 17);
    outlined.bold = true;
    outlined.outline = true;
    items.push_back(outlined);
    engine::DrawItem arabic = text(kArabic, 500, 300, 120, 34, 26);
    arabic.align = engine::TextAlign::Left;
    items.push_back(arabic);
    items.push_back(text("Gold", 100, 300, 200, 50, 1e6F));
    return items;
}

// However long, each text is drawn inside its box, and where measure() says it is.
TEST(TextDrawing, TooLongTextsAreDrawnSmallerInsideTheirBoxAsMeasured) {
    engine::Log log;
    frontend::FontLibrary fonts(log);
    for (const engine::DrawItem& item : crowdedTexts()) {
        SCOPED_TRACE(item.text);
        const frontend::SurfacePtr shot = drawn({item});
        const Bounds ink = inkOf(shot.get());
        ASSERT_GE(ink.x1, ink.x0) << "nothing drawn";
        const engine::Rect box = {item.toScreen.tx, item.toScreen.ty - item.local.height, item.local.width,
                                  item.local.height};
        EXPECT_GE(ink.x0, box.x);
        EXPECT_GE(ink.y0, box.y);
        EXPECT_LT(ink.x1, box.xMax());
        EXPECT_LT(ink.y1, box.yMax());

        const auto measured = frontend::TextPainter::measure(fonts, item);
        ASSERT_TRUE(measured.has_value());
        EXPECT_TRUE(measured->fits);
        EXPECT_LT(measured->pixels, measured->askedPixels);
        // The glyphs' measured ink and the pixels drawn agree to a pixel or two (antialiasing).
        EXPECT_NEAR(ink.x0, measured->ink.x, 2);
        EXPECT_NEAR(ink.y0, measured->ink.y, 2);
        EXPECT_NEAR(ink.x1 + 1, measured->ink.xMax(), 2);
        EXPECT_NEAR(ink.y1 + 1, measured->ink.yMax(), 2);
    }
}

// Aligned left, a text that reads right to left stands at the right of its box; centred, it stays
// in the middle; a Latin text told to read right to left is mirrored as well.
TEST(TextDrawing, TextsThatReadRightToLeftAreMirroredInTheirBox) {
    struct Case {
        std::string words;
        engine::TextAlign align;
        engine::TextDirection direction;
        int side;  // -1 left half, 0 both, 1 right half
    };
    const Case cases[] = {
        {kArabic, engine::TextAlign::Left, engine::TextDirection::Auto, 1},
        {kArabic, engine::TextAlign::Right, engine::TextDirection::Auto, -1},
        {kArabic, engine::TextAlign::Centre, engine::TextDirection::Auto, 0},
        {"Gold", engine::TextAlign::Left, engine::TextDirection::Auto, -1},
        {"Gold", engine::TextAlign::Left, engine::TextDirection::RightToLeft, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words + " aligned " + std::to_string(static_cast<int>(c.align)));
        engine::DrawItem item = text(c.words, 100, 100, 600, 50, 24);
        item.align = c.align;
        item.direction = c.direction;
        const frontend::SurfacePtr shot = drawn({item});
        const Rgb8 background = Rgb8::of(kBackground);
        const int left = countOther(shot.get(), background, 100, 100, 400, 150);
        const int right = countOther(shot.get(), background, 400, 100, 700, 150);
        EXPECT_EQ(left > 0, c.side <= 0) << left;
        EXPECT_EQ(right > 0, c.side >= 0) << right;
    }
}

// Emoji in a text keep their own colours.
TEST(TextDrawing, EmojiInATextAreInColour) {
    engine::DrawItem item = text("\U0001F33E \U0001F345", 100, 100, 200, 60, 40);
    item.color = engine::Color::rgb(255, 255, 255);
    const frontend::SurfacePtr shot = drawn({item});
    int coloured = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 100; x < 300; ++x) {
            const Rgb8 p = pixel(shot.get(), x, y);
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80 ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 300);
}

// A board of the same texts in each language of the string table at 800x600, written next to the
// build (tests/text-samples/languages.png) for a person to look at: Hangul, Arabic shaped and set
// right to left, long German words made to fit. Every text fits its box and no letter is missing.
TEST(TextDrawing, TheStringTableInEveryLanguageFitsItsBoxes) {
    std::ifstream file(std::string(TILLHAVEN_SOURCE_DIR) + "/assets/cod_strings.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json table = nlohmann::json::parse(file);
    std::vector<engine::DrawItem> items;
    float y = 10;
    for (const auto& [language, texts] : table.items()) {
        std::vector<engine::DrawItem> row;
        engine::DrawItem title = text(texts.value("level_up", ""), 10, y, 170, 36, 26);
        title.bold = true;
        title.outline = true;
        title.outlineColor = engine::Color::rgb(60, 40, 20);
        row.push_back(title);
        engine::DrawItem sentence = text(texts.value("leave_farm", ""), 190, y, 330, 70, 20);
        sentence.align = engine::TextAlign::Left;
        row.push_back(sentence);
        engine::DrawItem line = text(texts.value("warehouses_full_of_food", ""), 530, y, 260, 32, 20);
        line.wrap = false;
        row.push_back(line);
        row.push_back(text(texts.value("free_coin_reward", ""), 530, y + 38, 260, 32, 16));
        for (const engine::DrawItem& t : row) {
            items.push_back(boxUnder(t));
            items.push_back(t);
        }
        y += 82;
    }
    engine::Log log;
    frontend::FontLibrary fonts(log);
    int measured = 0;
    for (const engine::DrawItem& item : items) {
        if (item.kind != engine::DrawItem::Kind::Text) continue;
        SCOPED_TRACE(item.text);
        const auto m = frontend::TextPainter::measure(fonts, item);
        ASSERT_TRUE(m.has_value());
        EXPECT_TRUE(m->fits);
        EXPECT_EQ(m->missingGlyphs, 0);
        EXPECT_TRUE(m->box.contains({m->ink.x, m->ink.y}) && m->box.contains({m->ink.xMax(), m->ink.yMax()}));
        ++measured;
    }
    EXPECT_EQ(measured, 7 * 4);
    const frontend::SurfacePtr shot = drawn(items);
    const std::filesystem::path out =
        std::filesystem::path(TILLHAVEN_BINARY_DIR) / "text-samples" / "languages.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_EQ(frontend::Snapshot::savePng(shot.get(), out), std::nullopt);
}

}  // namespace
