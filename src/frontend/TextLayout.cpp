/*
 * Lays a block of text out with Pango, shrinks it until it fits its box and paints it with cairo.
 * The constructor settles the direction and column, tries the asked size and, if that fails,
 * searches the smaller ones. layOutAt() sets the size, outline, wrapping and measurements
 * together, and fitsIn() judges those measurements, so its answer holds only for the latest
 * layOutAt(). The painting and the queries read the layout as the constructor left it, and without
 * a layout they draw or report nothing.
 */
#include "frontend/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include <fribidi.h>

#include "frontend/FontLibrary.hpp"

namespace frontend {
namespace {

PangoAlignment alignmentOf(int column) {
    if (column == 0) return PANGO_ALIGN_LEFT;
    if (column == 2) return PANGO_ALIGN_RIGHT;
    return PANGO_ALIGN_CENTER;
}

void setPixels(PangoLayout* layout, int pixels) {
    // The layout owns its description and hands it out read-only, so a copy is changed and set
    // back; the family and weight carry over.
    const FontDescriptionPtr font(pango_font_description_copy(pango_layout_get_font_description(layout)));
    pango_font_description_set_absolute_size(font.get(), static_cast<double>(pixels) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

}  // namespace

bool TextLayout::readsRightToLeft(std::string_view text, engine::TextDirection direction) {
    if (direction != engine::TextDirection::Auto) return direction == engine::TextDirection::RightToLeft;
    const gchar* validEnd = nullptr;
    // Only the valid start of the text is scanned, because g_utf8_get_char must not be given
    // broken UTF-8.
    g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &validEnd);
    for (const gchar* p = text.data(); p < validEnd; p = g_utf8_next_char(p)) {
        const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(p));
        // Digits, spaces and punctuation are passed over, so a number before a Hebrew word does
        // not make the text read left to right.
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

TextLayout::TextLayout(FontLibrary& fonts, const Block& block)
    : rightToLeft_(readsRightToLeft(block.text, block.direction)),
      column_(rightToLeft_ ? 2 - std::clamp(block.column, 0, 2) : std::clamp(block.column, 0, 2)) {
    const int asked = std::max(1, block.pixels);
    layout_ = fonts.layout(block.text, block.bold ? FontFace::Bold : FontFace::Regular, asked, rightToLeft_);
    if (!layout_) return;
    pango_layout_set_alignment(layout_.get(), alignmentOf(column_));
    layOutAt(asked, block);
    if (fitsIn(block)) return;
    // The largest size that fits: wrapped lines hold more words as the letters shrink, so the text
    // grows less than its size would say.
    const int smallest = std::min(asked, kSmallestPixels);
    // If no size fits, the smallest one stays and fits_ ends up false. When the asked size is
    // already at or below the smallest, the search has no range and does not run.
    int best = smallest;
    int low = smallest;
    int high = asked - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        layOutAt(middle, block);
        if (fitsIn(block)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last size tried may be one that failed. With 20 asked and 14 the largest that fits, the
    // search tries 12, 16, 14 and 15, so the text must be laid out at 14 again.
    if (pixels_ != best) layOutAt(best, block);
    fits_ = fitsIn(block);
}

void TextLayout::layOutAt(int pixels, const Block& block) {
    pixels_ = pixels;
    const int asked = std::max(1, block.pixels);
    outline_ =
        block.outline > 0
            ? std::max(1, static_cast<int>(std::lround(block.outline * pixels / static_cast<double>(asked))))
            : 0;
    setPixels(layout_.get(), pixels);
    // The outline takes room on both sides, so the lines get what is left. Where nothing is left,
    // -1 turns wrapping off and fitsIn() finds the text too wide.
    const int lineWidth = block.boxWidth - 2 * outline_;
    pango_layout_set_width(layout_.get(), block.wrap && lineWidth > 0 ? lineWidth * PANGO_SCALE : -1);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout_.get(), &ink, &logical);
    width_ = logical.width + 2 * outline_;
    height_ = logical.height + 2 * outline_;
    logicalX_ = logical.x;
    logicalY_ = logical.y;
    // The ink grown by the outline, from the box's corner (where the outline starts).
    ink_ = {ink.x - logical.x, ink.y - logical.y, ink.width + 2 * outline_, ink.height + 2 * outline_};
    // Spaces alone have no ink; without this the outline would give them some.
    if (ink.width == 0 || ink.height == 0) ink_ = {0, 0, 0, 0};
    // The picture is the union of box and ink: ink starting 3 above a box 20 high and ending
    // within it gives a top of -3 and a height of 23.
    picture_.left = std::min(0, ink_.left);
    picture_.top = std::min(0, ink_.top);
    picture_.width = std::max(width_, ink_.left + ink_.width) - picture_.left;
    picture_.height = std::max(height_, ink_.top + ink_.height) - picture_.top;
}

bool TextLayout::fitsIn(const Block& block) const {
    if (block.boxWidth > 0 && width_ > block.boxWidth) return false;
    if (block.boxHeight <= 0 || ink_.height == 0) return true;
    // This is negative when the lines are taller than the box, which may still fit: in a box of
    // 20, a centred text of 24 starts at -2, and ink from 3 with a height of 16 covers 1 to 17.
    const double free = block.boxHeight - height_;
    const double boxTop = block.row == 0 ? 0.0 : block.row == 2 ? free : free / 2;
    const double inkTop = boxTop + ink_.top;
    return inkTop >= 0 && inkTop + ink_.height <= block.boxHeight;
}

int TextLayout::lines() const {
    return layout_ ? pango_layout_get_line_count(layout_.get()) : 0;
}

int TextLayout::missingGlyphs() const {
    return layout_ ? pango_layout_get_unknown_glyphs_count(layout_.get()) : 0;
}

std::set<std::string> TextLayout::families() const {
    std::set<std::string> found;
    if (!layout_) return found;
    PangoLayoutIter* runs = pango_layout_get_iter(layout_.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        // In a do-while loop, `continue` goes to the condition, so the iterator still moves on.
        if (run == nullptr) continue;  // the end of a line
        const FontDescriptionPtr font(pango_font_describe(run->item->analysis.font));
        if (const char* family = pango_font_description_get_family(font.get())) found.emplace(family);
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    return found;
}

void TextLayout::paint(cairo_t* cr, Rgb colour, Rgb outlineColour) const {
    if (!layout_) return;
    cairo_save(cr);
    // Brings the corner of the lines' extent to the outline's width from the origin, so the
    // outline starts at the box's corner.
    cairo_translate(cr, outline_ - logicalX_, outline_ - logicalY_);
    if (outline_ > 0) {
        // The glyphs' outlines stroked twice the outline's width wide: half of it reaches outwards. Their
        // curves are followed to half a pixel, which looks the same and strokes much faster.
        cairo_set_tolerance(cr, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, layout_.get());
        cairo_set_line_width(cr, 2.0 * outline_);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, outlineColour.r, outlineColour.g, outlineColour.b);
        cairo_stroke(cr);
    }
    // Stroking cleared the path and its current point, which is where Pango draws the layout. The
    // fill goes on last and covers the inner half of the stroke.
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    pango_cairo_show_layout(cr, layout_.get());
    cairo_restore(cr);
}

}  // namespace frontend
