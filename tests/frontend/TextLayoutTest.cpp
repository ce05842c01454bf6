// Texts laid out by Pango: they fit their box (wrapped, or smaller), read in their own direction, are
// shaped, and every language the game speaks finds its letters in the game's fonts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Log.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/TextLayout.hpp"

namespace {

using engine::TextDirection;
using frontend::TextLayout;

const char* const kArabic = "مرحبا بك في المزرعة";  // "welcome to the farm"
const char* const kKorean = "농장에 오신 것을 환영합니다";
const char* const kLongWord = "Lagerhauserweiterungsgenehmigung";

struct Fonts {
    engine::Log log;
    frontend::FontLibrary library{log};
};

TextLayout::Block block(const std::string& text, int pixels, int boxWidth, int boxHeight, bool wrap = true) {
    TextLayout::Block b;
    b.text = text;
    b.pixels = pixels;
    b.boxWidth = boxWidth;
    b.boxHeight = boxHeight;
    b.wrap = wrap;
    return b;
}

// The ink of a laid-out text stays within the box's height where the row puts it.
bool inkWithinHeight(const TextLayout& t, int boxHeight) {
    const double top = (boxHeight - t.height()) / 2.0 + t.ink().top;
    return top >= 0 && top + t.ink().height <= boxHeight;
}

TEST(TextLayout, ATextKeepsItsSizeWhenItFitsAndIsMadeSmallerUntilItFits) {
    struct Case {
        const char* what;
        std::string text;
        int pixels;
        int boxWidth;
        int boxHeight;
        bool wrap;
        bool keepsSize;
        int lines;  // 1, or 0 for more than one
    };
    const std::string sentence = "Do you want to leave the farm for now?";
    const Case cases[] = {
        {"a word with room", "Harvest", 20, 200, 40, true, true, 1},
        {"a sentence wrapped at words", sentence, 20, 200, 90, true, true, 0},
        {"a word too long for its line", kLongWord, 20, 150, 40, true, false, 1},
        {"a sentence that may not wrap", sentence, 20, 150, 30, false, false, 1},
        {"wrapped lines too many for the box", sentence, 20, 200, 30, true, false, 0},
        {"an outlined counter in a tight box", "12", 17, 60, 22, true, true, 1},
        {"Korean, wrapped", kKorean, 22, 160, 70, true, true, 0},
        {"Arabic, too long for one line", kArabic, 24, 120, 34, false, false, 1},
    };
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout::Block b = block(c.text, c.pixels, c.boxWidth, c.boxHeight, c.wrap);
        b.outline = 1;
        const TextLayout t(fonts.library, b);
        ASSERT_TRUE(t.valid());
        EXPECT_TRUE(t.fits());
        EXPECT_EQ(t.pixels() == c.pixels, c.keepsSize) << t.pixels();
        EXPECT_LE(t.width(), c.boxWidth);
        EXPECT_TRUE(inkWithinHeight(t, c.boxHeight));
        EXPECT_EQ(t.lines() == 1, c.lines == 1) << t.lines();
        if (!c.keepsSize && c.lines == 1) {
            // The largest size that fits: a pixel larger, the line is too long for the box.
            TextLayout::Block larger = block(c.text, t.pixels() + 1, 0, 0, false);
            larger.outline = t.outline();
            EXPECT_GT(TextLayout(fonts.library, larger).width(), c.boxWidth);
        }
    }
}

TEST(TextLayout, ATextThatCannotFitAtTheSmallestSizeSaysSo) {
    Fonts fonts;
    const TextLayout t(fonts.library, block(kLongWord, 20, 30, 10));
    EXPECT_FALSE(t.fits());
    EXPECT_EQ(t.pixels(), TextLayout::kSmallestPixels);
}

TEST(TextLayout, ATextReadsTheWayItsFirstLetterOrItsDirectionSays) {
    struct Case {
        std::string text;
        TextDirection direction;
        bool rightToLeft;
    };
    const Case cases[] = {
        {kArabic, TextDirection::Auto, true},
        {"2000 " + std::string(kArabic), TextDirection::Auto, true},
        {"Gold: 2000", TextDirection::Auto, false},
        {kKorean, TextDirection::Auto, false},
        {"2000", TextDirection::Auto, false},
        {"Gold", TextDirection::RightToLeft, true},
        {kArabic, TextDirection::LeftToRight, false},
        {"\xff\xfe", TextDirection::Auto, false},
    };
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout::Block b = block(c.text, 20, 400, 40);
        b.direction = c.direction;
        b.column = 0;
        const TextLayout t(fonts.library, b);
        EXPECT_EQ(t.rightToLeft(), c.rightToLeft);
        // What stands at the left of the box for a left-to-right reader stands at its right.
        EXPECT_EQ(t.column(), c.rightToLeft ? 2 : 0);
    }
}

// Arabic letters join: the three letters of a word written together take less room than each of
// them written alone, which takes its isolated form.
TEST(TextLayout, ArabicIsShaped) {
    Fonts fonts;
    const auto width = [&](const std::string& text) {
        return TextLayout(fonts.library, block(text, 40, 0, 0, false)).width();
    };
    const std::string beh = "\u0628";
    const std::string joined = beh + beh + beh;
    const std::string apart = beh + "\u200C" + beh + "\u200C" + beh;  // zero-width non-joiners between
    EXPECT_LT(width(joined), width(apart) * 0.8);
}

// Whether a text holds letters of its language's own script: Hangul for Korean, Arabic for Arabic,
// anything at all for the languages DejaVu writes. A text of places and marks alone ("{name}: {amount}",
// a separator) is drawn by whichever font has them.
bool writtenIn(const std::string& text, const std::string& language) {
    if (language != "ko" && language != "ar") return !text.empty();
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool hangul = (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
                            (code >= 0x3130 && code <= 0x318F);
        const bool arabic = code >= 0x0600 && code <= 0x06FF;
        if (language == "ko" ? hangul : arabic) return true;
        i += length;
    }
    return false;
}

// Every text of the game's string table, in each of its languages, finds all its letters in the
// game's fonts: Hangul in Noto Sans CJK, Arabic in Noto Sans Arabic, the rest in DejaVu Sans.
TEST(TextLayout, EveryLanguageOfTheStringTableIsDrawnInItsFontsWithoutBoxes) {
    std::ifstream file(std::string(TILLHAVEN_SOURCE_DIR) + "/assets/cod_strings.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json table = nlohmann::json::parse(file);
    Fonts fonts;
    int checked = 0;
    for (const auto& [language, texts] : table.items()) {
        std::string script = "DejaVu Sans";
        if (language == "ko") script = "Noto Sans CJK KR";
        if (language == "ar") script = "Noto Sans Arabic";
        for (const auto& [key, value] : texts.items()) {
            const std::string text = value.get<std::string>();
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(language + " " + key + (bold ? " bold" : ""));
                TextLayout::Block b = block(text, 20, 0, 0, false);
                b.bold = bold;
                const TextLayout t(fonts.library, b);
                EXPECT_EQ(t.missingGlyphs(), 0);
                // The script's own font, and DejaVu for what it writes in Latin letters or digits.
                std::set<std::string> families = t.families();
                EXPECT_EQ(families.erase(script), writtenIn(text, language) ? 1U : 0U);
                families.erase("DejaVu Sans");
                EXPECT_TRUE(families.empty()) << *families.begin();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 7 * 20);
    // Digits stay in the letters' font (an emoji font has digits too).
    EXPECT_EQ(TextLayout(fonts.library, block("Gold 2000 #1", 20, 0, 0)).families(),
              std::set<std::string>{"DejaVu Sans"});
    for (const std::string& line : fonts.log.recent())
        EXPECT_EQ(line.find("is not installed"), std::string::npos) << line;
}

}  // namespace
