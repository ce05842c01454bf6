#include "frontend/FontLibrary.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/services/Log.hpp"

namespace frontend {
namespace {

enum class Use { Text, Arabic, Emoji };

struct Family {
    const char* name;
    Use use;
    const char* shows;  // for the log, when it is missing
};

// Every family the game draws in. Texts take the text families in this order, each letter from the
// first that has it; Arabic letters take their own family, whose Latin digits would otherwise stand
// in for DejaVu's; the art's emoji take the emoji font alone.
constexpr Family kFamilies[] = {
    {"DejaVu Sans", Use::Text, "Latin, Cyrillic and Vietnamese letters"},
    {"Noto Sans CJK KR", Use::Text, "Hangul"},
    {"Noto Sans Arabic", Use::Arabic, "Arabic letters"},
    {"Noto Color Emoji", Use::Emoji, "the emoji of the art"},
};

// Pango's list of families to try in turn: names separated by commas.
std::string familiesFor(Use use) {
    std::string list;
    for (const Family& f : kFamilies) {
        if (f.use != use) continue;
        if (!list.empty()) list += ',';
        list += f.name;
    }
    return list;
}

const std::string& familiesOf(FontFace face) {
    static const std::string text = familiesFor(Use::Text);
    static const std::string emoji = familiesFor(Use::Emoji);
    return face == FontFace::Emoji ? emoji : text;
}

// Letters that keep an Arabic word together: its marks, and the joiners and spaces between words.
bool keepsArabicRun(gunichar c) {
    return g_unichar_get_script(c) == G_UNICODE_SCRIPT_INHERITED || g_unichar_isspace(c) || c == 0x200C ||
           c == 0x200D;
}

void addArabic(PangoAttrList* list, size_t start, size_t end) {
    static const std::string family = familiesFor(Use::Arabic);
    PangoAttribute* a = pango_attr_family_new(family.c_str());
    a->start_index = static_cast<guint>(start);
    a->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, a);
}

// Each run of Arabic words in `text` (valid UTF-8) is drawn in the Arabic family.
AttrListPtr arabicRuns(std::string_view text) {
    AttrListPtr list(pango_attr_list_new());
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* runStart = nullptr;
    const char* runEnd = nullptr;
    for (const char* p = begin; p < end; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_get_script(c) == G_UNICODE_SCRIPT_ARABIC) {
            if (runStart == nullptr) runStart = p;
            runEnd = g_utf8_next_char(p);
        } else if (runStart != nullptr && !keepsArabicRun(c)) {
            addArabic(list.get(), static_cast<size_t>(runStart - begin), static_cast<size_t>(runEnd - begin));
            runStart = nullptr;
        }
    }
    if (runStart != nullptr)
        addArabic(list.get(), static_cast<size_t>(runStart - begin), static_cast<size_t>(runEnd - begin));
    return list;
}

// Grey antialiasing (the texts become textures that are moved and scaled) and light hinting, with
// advances on whole pixels so that small counters stay crisp.
void setFontOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

PangoContextPtr contextReading(PangoFontMap* map, PangoDirection direction) {
    PangoContextPtr context(pango_font_map_create_context(map));
    setFontOptions(context.get());
    pango_context_set_base_dir(context.get(), direction);
    return context;
}

}  // namespace

FontLibrary::FontLibrary(engine::Log& log) : log_(log) {
    // DejaVu in both faces and the emoji font, which every screen shows: Pango opens each font as it
    // lays out a letter of it. Hangul's and Arabic's fonts (some 8 MB more) open with their first text.
    for (const auto& [text, face] :
         {std::pair{"Aa", FontFace::Regular}, {"Aa", FontFace::Bold}, {"\U0001F33E", FontFace::Emoji}}) {
        if (const LayoutPtr warm = layout(text, face, 16, false))
            pango_layout_get_extents(warm.get(), nullptr, nullptr);
    }
}

bool FontLibrary::started() {
    if (leftToRight_) return true;
    if (failed_) return false;
    // The thread's own font map: its fonts, once opened, serve every library after this one (each
    // screenshot has its own).
    map_ = pango_cairo_font_map_get_default();
    if (map_ == nullptr) {
        failed_ = true;
        log_.error("text cannot be drawn: Pango found no fonts");
        return false;
    }
    leftToRight_ = contextReading(map_, PANGO_DIRECTION_LTR);
    rightToLeft_ = contextReading(map_, PANGO_DIRECTION_RTL);
    reportMissingFamilies();
    return true;
}

void FontLibrary::reportMissingFamilies() {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map_, &families, &count);
    std::set<std::string, std::less<>> installed;
    for (int i = 0; i < count; ++i)
        installed.emplace(pango_font_family_get_name(families[i]));
    g_free(families);
    for (const Family& f : kFamilies) {
        if (installed.contains(f.name)) continue;
        log_.error(std::string("the font family \"") + f.name +
                   "\" is not installed (scripts/deps.sh installs it): " + f.shows +
                   " are drawn in another font, or as boxes");
    }
}

LayoutPtr FontLibrary::layout(std::string_view text, FontFace face, double pixels, bool rightToLeft) {
    if (!started()) return nullptr;
    LayoutPtr layout(pango_layout_new(rightToLeft ? rightToLeft_.get() : leftToRight_.get()));
    // One direction for the whole text, the context's, rather than one guessed for each paragraph.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    const FontDescriptionPtr font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesOf(face).c_str());
    pango_font_description_set_weight(font.get(),
                                      face == FontFace::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), std::max(1.0, pixels) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    // Pango takes valid UTF-8 only: a damaged text shows its bad bytes as replacement marks.
    std::string valid;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        gchar* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        valid = mended;
        g_free(mended);
        text = valid;
    }
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (face != FontFace::Emoji) pango_layout_set_attributes(layout.get(), arabicRuns(text).get());
    return layout;
}

}  // namespace frontend

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps the fonts' patterns it sorted for Pango until the process ends, where the leak
// checker of a sanitizer build finds them unreferenced; they are made once, not a leak that grows.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
