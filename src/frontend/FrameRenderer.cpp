/*
 * Draws a DrawList as numbered steps: the background, the world items, one light step and the
 * overlay items. Each draw measures the list into footprints and, on the software renderer,
 * compares them with the last frame's to draw nothing, the damaged parts or the whole. The lowest
 * steps that stay the same are kept in a layer texture, and a mist right above them is kept
 * together with the layer as window pixels. The footprints of the two frames swap places at the
 * end of a draw, so they must be measured before it and marked during it.
 */
#include "frontend/FrameRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/ColourByte.hpp"
#include "frontend/Digest.hpp"
#include "frontend/WindowPixels.hpp"

namespace frontend {
namespace {

// A renderer whose info cannot be read counts as not software, which rules out drawing in parts.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// One white pixel, handed to the blitter for boxes without rounded corners; null when SDL cannot
// make the surface or the texture.
TexturePtr makeWhite(SDL_Renderer* renderer) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixel) return nullptr;
    SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFU);
    TexturePtr white(SDL_CreateTextureFromSurface(renderer, pixel.get()));
    if (white) SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_BLEND);
    return white;
}

// The largest box of the given shape that fits in `box`, centred.
engine::Rect fitted(const engine::Rect& box, double aspect) {
    if (aspect <= 0.0 || box.height <= 0.0F) return box;
    const auto a = static_cast<float>(aspect);
    // The box is too wide for the shape, so its height decides: 200x100 with an aspect of 1 gives
    // 100x100, moved 50 to the right.
    if (box.width / box.height > a) {
        const float w = box.height * a;
        return {box.x + (box.width - w) * 0.5F, box.y, w, box.height};
    }
    const float h = box.width / a;
    return {box.x, box.y + (box.height - h) * 0.5F, box.width, h};
}

// Scales about the centre: at a factor of 0.94, a box 100 wide becomes 94 wide and starts 3
// further in.
engine::Rect shrunk(const engine::Rect& box, float factor) {
    const float w = box.width * factor;
    const float h = box.height * factor;
    return {box.x + (box.width - w) * 0.5F, box.y + (box.height - h) * 0.5F, w, h};
}

std::optional<SDL_Rect> clipOf(const engine::DrawItem& item) {
    if (!item.clip) return std::nullopt;
    const engine::Rect& c = *item.clip;
    // Rounded outwards, so a pixel partly inside the clip is kept: from 10.4 to 20.2 gives x 10
    // and a width of 11.
    const int x0 = static_cast<int>(std::floor(c.x));
    const int y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.xMax()));
    const int y1 = static_cast<int>(std::ceil(c.yMax()));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// When one list is the beginning of the other, this gives the shorter length, so a caller must
// compare the sizes as well.
template <class Items>
size_t firstDifferent(const Items& a, const Items& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (!(a[i] == b[i])) return i;
    }
    return n;
}

frontend::ScreenQuad uprightQuad(float x, float y, int width, int height) {
    frontend::ScreenQuad quad;
    quad.rect = {x, y, static_cast<float>(width), static_cast<float>(height)};
    return quad;
}

// The radius of a rounded box on the screen.
float screenRadius(const engine::DrawItem& item) {
    return item.cornerRadius * item.toScreen.axisScale().y;
}

// A filled box is cut from the right: its left edge stays where it is and its width follows the
// fill, held between 0 and 1.
engine::Rect boxShown(const engine::DrawItem& item, const engine::Rect& local) {
    engine::Rect box = local;
    if (item.filled) box.width *= std::clamp(item.fillAmount, 0.0F, 1.0F);
    return box;
}

SDL_Rect grown(SDL_Rect r, int by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Where the clip and the place do not meet the result is empty, so a step clipped away damages
// nothing.
SDL_Rect within(const SDL_Rect& r, const std::optional<SDL_Rect>& clip) {
    SDL_Rect cut{};
    if (!clip) return r;
    return SDL_IntersectRect(&r, &*clip, &cut) ? cut : SDL_Rect{};
}

// Digests the bytes the colour is drawn with, so a change too small to move a byte does not count
// as a change.
Digest& addColour(Digest& d, const engine::Color& c) {
    return d.add(static_cast<int>(colourByte(c.r)) | colourByte(c.g) << 8 | colourByte(c.b) << 16 |
                 colourByte(c.a) << 24);
}

Digest& addClip(Digest& d, const std::optional<SDL_Rect>& clip) {
    if (!clip) return d.add(false);
    return d.add(clip->x).add(clip->y).add(clip->w).add(clip->h);
}

// The characters of the longest line of `text`, or of its longest word when it wraps, and its lines.
struct TextRun {
    int longest = 0;
    int lines = 1;
    int characters = 0;
};

// For "ab cd", a line break and "efg" this counts 2 lines and 9 characters, the space and the
// break among them. The longest run is 5 without wrapping, and 3 with it, since a space then ends
// a run.
TextRun runOf(std::string_view text, bool wrap) {
    TextRun run;
    int current = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a letter of several bytes
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        const bool breaks = c == '\n' || (wrap && c == ' ');
        run.lines += c == '\n' ? 1 : 0;
        current = breaks ? 0 : current + 1;
        run.characters += 1;
        run.longest = std::max(run.longest, current);
    }
    return run;
}

// Where a text may show beyond its box: no glyph is wider than its size, and no line taller than
// one and a half times it; a text larger than its box overflows it on every side its alignment may
// put it.
SDL_Rect textBounds(const engine::DrawItem& item, const ScreenQuad& box) {
    const float pixels = item.fontSize * item.toScreen.axisScale().y;
    const TextRun run = runOf(item.text, item.wrap);
    // The outline reaches outside the glyphs: at 28 pixels the margin is 28 / 7 + 2 = 6, without
    // an outline 2.
    const float edge = item.outline ? pixels / 7.0F + 2.0F : 2.0F;
    const float wide = std::max(1.0F, box.rect.w);
    // For wrapped text this estimates high, taking each character as wide as the font size. With
    // 40 characters of 20 pixels in a box 200 wide, 4 lines are added to the text's own 1, and 5
    // lines of 30 pixels make a height of 150.
    const float lines = item.wrap ? static_cast<float>(run.lines) +
                                        std::ceil(static_cast<float>(run.characters) * pixels / wide)
                                  : static_cast<float>(run.lines);
    const float overX = std::max(0.0F, static_cast<float>(run.longest) * pixels - box.rect.w) + edge;
    const float overY = std::max(0.0F, lines * pixels * 1.5F - box.rect.h) + edge;
    // A text far larger than any screen reaches no further than this; the sum stays an int.
    constexpr float kFurthest = 1 << 20;
    const SDL_Rect b = box.bounds();
    const int ox = static_cast<int>(std::ceil(std::min(overX, kFurthest)));
    const int oy = static_cast<int>(std::ceil(std::min(overY, kFurthest)));
    return {b.x - ox, b.y - oy, b.w + 2 * ox, b.h + 2 * oy};
}

}  // namespace

// Members are made in the order the class declares them, not the order written here. software_ is
// passed on to art_, particles_ and blitter_, so it must be declared before them.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, engine::Log& log)
    : renderer_(renderer),
      software_(isSoftware(renderer)),
      fonts_(log),
      art_(renderer, log, fonts_, software_),
      text_(renderer, fonts_),
      particles_(renderer, art_, software_),
      light_(renderer),
      blitter_(renderer, software_),
      white_(makeWhite(renderer)) {}

// Gives a step number, not an index: world item i is step i + 1, the light is the world count + 1,
// and overlay item i is the world count + 2 + i. With 3 world items, a change in overlay[1] gives
// step 6. Equal lists give the step count.
size_t FrameRenderer::firstDifference(const engine::DrawList& a, const engine::DrawList& b) {
    if (a.background != b.background) return 0;
    const size_t world = firstDifferent(a.world, b.world);
    if (world < a.world.size() || a.world.size() != b.world.size()) return 1 + world;
    if (a.ambient != b.ambient || a.ambientColor != b.ambientColor || a.ambientDark != b.ambientDark ||
        a.lights != b.lights) {
        return 1 + world;
    }
    const size_t overlay = firstDifferent(a.overlay, b.overlay);
    if (overlay == a.overlay.size() && a.overlay.size() == b.overlay.size()) return stepCount(a);
    return world + 2 + overlay;
}

FrameRenderer::Drawn FrameRenderer::draw(const engine::DrawList& list, const engine::DrawList* last,
                                         bool whole) {
    art_.nextFrame();
    text_.nextFrame();
    particles_.nextFrame();
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    measure(list, now_);
    // Whole stays the answer when drawing in parts is not possible, or when the damage takes more
    // of the screen than kMostOfAPart.
    Drawn drawn = Drawn::Whole;
    if (!whole && last != nullptr && mayDrawPart()) {
        damage_.reset(width_, height_);
        const size_t first = now_.damageSince(before_, &damage_);
        if (damage_.empty()) {
            drawn = Drawn::Nothing;
        } else if (damage_.share() <= kMostOfAPart) {
            drawPart(list, first);
            drawn = Drawn::Part;
        }
    }
    if (drawn == Drawn::Whole) {
        // The layer grows first, so steps that have just proved unchanged are drawn into it and
        // then come to the window with the copy.
        growLayer(list, sameSteps(list, last));
        // Set before copyLayer(), because layMist() may raise it by one when the kept pixels
        // already hold the mist.
        fromLayer_ = layerSteps_;
        const size_t from = layerSteps_ > 0 ? copyLayer(list) : 0;
        drawSteps(list, from, stepCount(list));
    }
    shareDrawn_ = drawn == Drawn::Whole ? 1.0 : drawn == Drawn::Part ? damage_.share() : 0.0;
    // Swapped last: while steps are drawn, noted() still writes its marks into now_. Swapped
    // earlier, the marks would land in the wrong frame.
    std::swap(now_, before_);
    return drawn;
}

// How many steps from the bottom are unchanged. Without a last frame it is 0, which makes
// growLayer() drop whatever the layer holds.
size_t FrameRenderer::sameSteps(const engine::DrawList& list, const engine::DrawList* last) const {
    if (last == nullptr) return 0;
    // On the software renderer a step the same to the pixel is the same: a slow move keeps the layer.
    if (software_ && !before_.empty()) return now_.damageSince(before_, nullptr);
    return firstDifference(list, *last);
}

// Brings the layer and the footprints up to `list` without drawing to the window: growLayer()
// draws into the layer's texture alone.
void FrameRenderer::updateLayer(const engine::DrawList& list, const engine::DrawList* last) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    measure(list, now_);
    growLayer(list, last != nullptr ? firstDifference(list, *last) : 0);
    // The list stands for the last one drawn, stand-ins in the layer and all.
    std::swap(now_, before_);
}

void FrameRenderer::growLayer(const engine::DrawList& list, size_t sameAsLast) {
    // A mist changes with every refresh: the layer ends under it, and the window's pixels with the
    // mist laid on the layer are kept instead (see layMist), so a refresh does not make the layer anew.
    const size_t same = std::min({sameAsLast, stepCount(list), firstField_});
    // A change below the layer's top, or another screen size, makes its pixels stale, so it starts
    // again from nothing. A layer of 5 steps of which 3 are unchanged falls to 0 and is then drawn
    // anew with steps 0 to 2.
    if (same < layerSteps_ || layerWidth_ != width_ || layerHeight_ != height_) layerSteps_ = 0;
    // Steps that stayed as they were join the layer; the background alone is not worth a copy.
    if (same <= layerSteps_ || same <= 1 || !layerReady()) return;
    SDL_SetRenderTarget(renderer_, layer_.get());
    drawSteps(list, layerSteps_, same);
    SDL_SetRenderTarget(renderer_, nullptr);
    layerSteps_ = same;
    // Counts the changes to the layer's pixels, by which keptHolds() tells that the kept window
    // pixels lie on an older layer.
    ++layerMade_;
}

// Drawing in parts builds on the pixels the last frame left in the window, so they must be
// reachable and before_ must describe them. prepare() empties before_, which makes the next draw a
// whole one.
bool FrameRenderer::mayDrawPart() {
    return software_ && !before_.empty() && WindowPixels::of(renderer_, width_, height_) != nullptr;
}

void FrameRenderer::drawPart(const engine::DrawList& list, size_t first) {
    // The damage reaches into the layer. It is mended before anything is copied from it, or the
    // copy would bring the old pixels back.
    if (layerSteps_ > 0 && first < layerSteps_) repairLayer(list);
    // Asked after the repair, which raises layerMade_: pixels kept over the layer as it was before
    // are then refused.
    const bool kept = mistKept(list);
    const size_t total = stepCount(list);
    SDL_Surface* screen = kept ? WindowPixels::of(renderer_, width_, height_) : nullptr;
    // The kept pixels hold the layer and the mist on it, so drawing goes on one step higher: with
    // 4 steps in the layer the mist is step 4, and step 5 comes next.
    fromLayer_ = screen != nullptr ? layerSteps_ + 1 : layerSteps_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const SDL_Rect& part : damage_.rects()) {
        if (screen != nullptr) {
            WindowPixels::restore(*screen, kept_, part);
        } else if (layerSteps_ > 0) {
            SDL_RenderCopy(renderer_, layer_.get(), &part, &part);
        }
    }
    // Above what was put back, the steps are drawn within the damage, each step over all its parts
    // before the next: the parts do not overlap, so every pixel sees the steps in their order.
    drawDamaged(list, fromLayer_, total);
}

// Draws the layer's own steps again within the damage, into the layer. The number of steps it
// holds does not change.
void FrameRenderer::repairLayer(const engine::DrawList& list) {
    SDL_SetRenderTarget(renderer_, layer_.get());
    drawDamaged(list, 0, layerSteps_);
    SDL_SetRenderTarget(renderer_, nullptr);
    ++layerMade_;
}

bool FrameRenderer::mistKept(const engine::DrawList& list) {
    const size_t next = layerSteps_;
    // The step right above the layer is world[next - 1]. With no layer there is nothing to lie on,
    // and past the world's items that step is the light or an overlay item.
    if (next == 0 || next > list.world.size()) return false;
    const engine::DrawItem& mist = list.world[next - 1];
    return mist.kind == engine::DrawItem::Kind::Particles && keptHolds(mist);
}

// The kept pixels are good only while the painter still holds this field, and while neither the
// layer nor the fields have been made anew since they were copied.
bool FrameRenderer::keptHolds(const engine::DrawItem& mist) {
    return particles_.fieldHolds(mist) && keptOf_ == KeptOf{layerMade_, particles_.fieldsMade()};
}

// Counts 4 bytes a pixel for the layer and the kept window pixels: a layer of 1920x1080 takes
// 8,294,400 bytes.
size_t FrameRenderer::screenCopyBytes() const {
    const size_t layer =
        layer_ ? static_cast<size_t>(layerWidth_) * static_cast<size_t>(layerHeight_) * 4 : 0;
    return layer + kept_.size() * 4 + light_.keptBytes() + particles_.keptBytes();
}

bool FrameRenderer::layerReady() {
    if (layer_ && layerWidth_ == width_ && layerHeight_ == height_) return true;
    layer_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
    layerWidth_ = width_;
    layerHeight_ = height_;
    // The new texture holds no step yet. growLayer() reads this count after the call and so draws
    // from step 0.
    layerSteps_ = 0;
    if (!layer_) return false;
    // The copy replaces what is in the window instead of blending with it.
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
    return true;
}

// Puts the layer into the window and returns the first step still to draw. It needs a layer of at
// least one step, or next - 1 would wrap round; draw() checks this before the call.
size_t FrameRenderer::copyLayer(const engine::DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const size_t next = layerSteps_;
    const bool particles =
        next <= list.world.size() && list.world[next - 1].kind == engine::DrawItem::Kind::Particles;
    SDL_Surface* screen = particles ? WindowPixels::of(renderer_, width_, height_) : nullptr;
    if (screen == nullptr) {
        SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr);
        return next;
    }
    return layMist(list.world[next - 1], *screen);
}

// Puts the layer and the mist into the window, from the kept pixels when they still hold. Either
// way the mist is done, so the step after it is returned.
size_t FrameRenderer::layMist(const engine::DrawItem& mist, SDL_Surface& screen) {
    const size_t next = layerSteps_ + 1;
    if (keptHolds(mist)) {
        WindowPixels::restore(screen, kept_, SDL_Rect{0, 0, width_, height_});
        fromLayer_ = next;
        return next;
    }
    SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr);
    drawItem(mist);
    // Cleared before the tests below, so that leaving early does not keep the mark of the pixels
    // kept before.
    keptOf_ = {};
    // Kept only when the mist went onto the window's pixels as a field.
    if (!particles_.fieldHolds(mist)) return next;
    // Copied now, before the light and the other later steps are drawn, which must not get into
    // the kept pixels.
    if (SDL_Surface* drawn = WindowPixels::of(renderer_, width_, height_)) {
        WindowPixels::keep(*drawn, kept_);
        keptOf_ = {layerMade_, particles_.fieldsMade()};
    }
    return next;
}

// Draws the steps from `from` up to, but not including, `to` over the whole target. The clip is
// cleared before and after, so none left by a step cuts what is drawn next.
void FrameRenderer::drawSteps(const engine::DrawList& list, size_t from, size_t to) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (size_t step = from; step < to; ++step)
        noted(list, step, [&] { drawStep(list, step, nullptr); });
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::drawDamaged(const engine::DrawList& list, size_t from, size_t to) {
    const std::vector<SDL_Rect>& parts = damage_.rects();
    const SDL_Rect screen{0, 0, width_, height_};
    for (size_t step = from; step < to; ++step) {
        // This reference stays good while the step is drawn: noted() only sets a flag in a step
        // that exists and adds none.
        const FrameFootprints::Step& footprint = now_.step(step);
        damage_.touching(footprint.bounds, touched_);
        if (touched_.empty()) continue;
        noted(list, step, [&] {
            const engine::DrawItem* item = itemOf(list, step);
            if (item != nullptr && item->kind == engine::DrawItem::Kind::Particles &&
                footprint.spotCount > 0) {
                // Particles with their own places go to the painter once, with the whole damage,
                // instead of once for each part.
                blitter_.setArea(screen, clipOf(*item));
                particles_.drawWithin(*item, blitter_, damage_, clipOf(*item));
                return;
            }
            // What lies wholly in the damage is drawn once; what lies across its edge, within each part.
            if (item != nullptr && damage_.covers(footprint.bounds)) {
                drawItem(*item, &screen);
                return;
            }
            // The background and the light have no item, so they come here even when the damage
            // covers them whole. touched_ holds indices into the damage's parts.
            for (const uint32_t part : touched_)
                drawStep(list, step, &parts[part]);
        });
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Turns a step number back into its item: with 3 world items, step 4 is the light and gives null,
// and step 5 is overlay[0].
const engine::DrawItem* FrameRenderer::itemOf(const engine::DrawList& list, size_t step) {
    const size_t world = list.world.size();
    if (step == 0 || step == world + 1) return nullptr;
    return step <= world ? &list.world[step - 1] : &list.overlay[step - world - 2];
}

void FrameRenderer::drawStep(const engine::DrawList& list, size_t step, const SDL_Rect* part) {
    if (step == 0) {
        clear(list, part);
        return;
    }
    if (const engine::DrawItem* item = itemOf(list, step)) {
        drawItem(*item, part);
        return;
    }
    // Past step 0 only the light has no item, so this is the light step.
    if (part != nullptr) {
        light_.apply(list, width_, height_, *part);
    } else {
        light_.apply(list, width_, height_);
    }
}

template <class Draw>
void FrameRenderer::noted(const engine::DrawList& list, size_t step, const Draw& draw) {
    const size_t standIns = art_.standInCount();
    draw();
    // A text painter tells only whether some text of the frame stood in: each text from then on is
    // taken as one.
    const engine::DrawItem* item = itemOf(list, step);
    const bool text = item != nullptr && item->kind == engine::DrawItem::Kind::Text;
    if (step < now_.size() && (art_.standInCount() != standIns || (text && text_.standIns())))
        now_.markProvisional(step);
}

void FrameRenderer::clear(const engine::DrawList& list, const SDL_Rect* part) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colourByte(list.background.r), colourByte(list.background.g),
                           colourByte(list.background.b), 255);
    // SDL_RenderClear() fills the whole target whatever the clip, so a part is filled as a
    // rectangle. That fill does obey the clip, which is why the clip is removed first.
    if (part != nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderFillRect(renderer_, part);
        return;
    }
    SDL_RenderClear(renderer_);
}

// Adds exactly one footprint for each step, in the order the steps are drawn. drawDamaged() looks
// footprints up by step number, so a step left out here would shift those after it.
void FrameRenderer::measure(const engine::DrawList& list, FrameFootprints& into) {
    into.clear(list.world.size(), width_, height_);
    // Stands for "no field", so the minimum in growLayer() is then decided by the other two
    // values.
    firstField_ = SIZE_MAX;
    const SDL_Rect screen{0, 0, width_, height_};
    Digest background;
    into.add(addColour(background, list.background).value(), screen);
    for (const engine::DrawItem& item : list.world)
        footprintOf(item, into);
    lightFootprint(list, into);
    for (const engine::DrawItem& item : list.overlay)
        footprintOf(item, into);
}

void FrameRenderer::lightFootprint(const engine::DrawList& list, FrameFootprints& into) {
    const SDL_Rect screen{0, 0, width_, height_};
    if (!LightPass::needed(list)) {
        // The step is added even without light, to keep the numbering. Its box is the whole
        // screen, so turning the light on or off damages everything.
        into.add(0, screen);
        return;
    }
    // The ambient light lies over the whole screen; each lamp's glow over its own place.
    Digest ambient;
    ambient.add(list.ambient);
    addColour(addColour(ambient, list.ambientColor), list.ambientDark);
    Digest all = ambient;
    looks_.clear();
    for (const engine::DrawLight& l : list.lights) {
        Digest one;
        one.add(l.screen.x).add(l.screen.y).add(l.radius).add(l.intensity);
        looks_.push_back(addColour(one, l.color).value());
        // The step's digest takes in each lamp's, because damageSince() looks at the spots only
        // when the step's digest has changed.
        all.add(looks_.back());
    }
    into.addSpotted(all.value());
    // The ambient light is spot 0 and the lamps follow in list order, so spots of two frames pair
    // up. A lamp that moves damages its old and new place; one lamp more or fewer damages all the
    // places, the whole screen among them.
    into.addSpot(screen, ambient.value());
    for (size_t i = 0; i < list.lights.size(); ++i)
        into.addSpot(LightPass::placeOf(list.lights[i]), looks_[i]);
}

void FrameRenderer::footprintOf(const engine::DrawItem& item, FrameFootprints& into) {
    if (item.kind == engine::DrawItem::Kind::Particles) {
        particleFootprint(item, into);
        return;
    }
    if (item.color.a <= 0.0F) {
        // An item that cannot be seen still takes its step, with an empty box, so the numbers of
        // later items hold.
        into.add(0, SDL_Rect{});
        return;
    }
    const bool text = item.kind == engine::DrawItem::Kind::Text;
    // Pictures are measured with the same pictureBox() that draws them, so the digest follows a
    // button as it sinks and a picture as it is fitted.
    const ScreenQuad quad = ScreenQuad::of(item.toScreen, text ? item.local : pictureBox(item));
    const engine::Vec2 scale = item.toScreen.axisScale();
    Digest d;
    d.add(static_cast<int>(item.kind)).add(std::string_view(item.sprite)).add(item.flipX).add(item.flipY);
    addClip(addColour(d, item.color), clipOf(item));
    // Fills are compared in steps of 1/4096: 0.5 becomes 2048, and a smaller change that rounds to
    // the same step draws nothing anew. The angle and the scale below are rounded in the same way.
    d.add(item.filled).add(static_cast<int>(std::lround(std::clamp(item.fillAmount, 0.0F, 1.0F) * 4096.0F)));
    d.add(item.cornerRadius).add(item.pressed);
    d.place(quad.rect.x).place(quad.rect.y).place(quad.rect.w).place(quad.rect.h);
    d.add(static_cast<int>(std::lround(quad.angle * 10.0))).add(quad.flipX).add(quad.flipY);
    d.add(static_cast<int>(std::lround(scale.y * 64.0F)));
    if (text) {
        d.add(std::string_view(item.text)).place(item.fontSize * scale.y).add(static_cast<int>(item.align));
        d.add(item.bold).add(item.wrap).add(item.outline);
        addColour(d, item.outlineColor);
    }
    // Text takes its wider estimate and a picture 2 pixels more on each side. The clip is applied
    // last, so the margin does not reach past it.
    into.add(d.value(), within(text ? textBounds(item, quad) : grown(quad.bounds(), 2), clipOf(item)));
}

void FrameRenderer::particleFootprint(const engine::DrawItem& item, FrameFootprints& into) {
    // Telling a field asks for its picture, which may stand in for now.
    const size_t standIns = art_.standInCount();
    addParticleFootprint(item, into);
    // The footprint just added is the last one, as each particle item adds exactly one step.
    if (art_.standInCount() != standIns) into.markProvisional(into.size() - 1);
}

void FrameRenderer::addParticleFootprint(const engine::DrawItem& item, FrameFootprints& into) {
    Digest d;
    d.add(static_cast<int>(item.kind)).add(std::string_view(item.sprite));
    addClip(addColour(d, item.color), clipOf(item));
    if (!particles_.shows(item)) {
        into.add(d.value(), SDL_Rect{});
        return;
    }
    // The step about to be added has the number into.size(). The lowest such number is kept, and
    // growLayer() ends the layer beneath it.
    if (particles_.drawsAsField(item)) {
        // A field changes once a refresh, over the whole screen.
        firstField_ = std::min(firstField_, into.size());
        // The emitter's address tells one field from another, and the refresh number changes the
        // digest when the field is refreshed, even if the item stays where it is.
        d.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.emitter)))
            .add(static_cast<uint64_t>(ParticlePainter::fieldRefresh(item)));
        for (const float v :
             {item.toScreen.a, item.toScreen.b, item.toScreen.c, item.toScreen.d, item.toScreen.tx,
              item.toScreen.ty, item.local.x, item.local.y, item.local.width, item.local.height})
            d.add(v);
        into.add(d.value(), SDL_Rect{0, 0, width_, height_});
        return;
    }
    const std::vector<ParticlePainter::Spot>& spots = particles_.spots(item);
    // The particles' digests are collected first, because the step must be added with the digest
    // of them all before its spots can follow. looks_ is shared with lightFootprint(), so each use
    // starts by clearing it.
    looks_.clear();
    for (const ParticlePainter::Spot& spot : spots) {
        Digest one;
        one.place(spot.quad.rect.x).place(spot.quad.rect.y).place(spot.quad.rect.w).place(spot.quad.rect.h);
        looks_.push_back(one.add(static_cast<int>(colourByte(spot.alpha))).value());
        d.add(looks_.back());
    }
    into.addSpotted(d.value());
    const std::optional<SDL_Rect> clip = clipOf(item);
    for (size_t i = 0; i < spots.size(); ++i)
        into.addSpot(within(spots[i].bounds, clip), looks_[i]);
}

bool FrameRenderer::prepare(const engine::DrawList& list, double seconds) {
    // The list prepared stands for the last one drawn from now on, and the layer holds none of it.
    layerSteps_ = 0;
    // With no footprints to compare with, the next draw cannot be a partial one.
    before_.clear(0, 0, 0);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto limit = static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    const size_t total = list.world.size() + list.overlay.size();
    art_.settle(true);
    text_.settle(true);
    size_t i = 0;
    for (; i < total; ++i) {
        prepareItem(i < list.world.size() ? list.world[i] : list.overlay[i - list.world.size()]);
        // Checked after the item, so even a limit of 0 seconds prepares one, and the last item may
        // run over the time.
        if (SDL_GetPerformanceCounter() - start > limit) break;
    }
    art_.settle(false);
    text_.settle(false);
    // True when nothing is left: of 10 items, stopping after index 9 gives true and after index 8
    // false. An empty list gives true as well.
    return i + 1 >= total;
}

// Asks for the pictures at the sizes drawItem() will ask for, through the same pictureBox(),
// boxShown() and pictureOf(). A change to the sizes in one must be made in the other, or the wrong
// pictures are prepared.
void FrameRenderer::prepareItem(const engine::DrawItem& item) {
    if (item.color.a <= 0.0F && item.kind != engine::DrawItem::Kind::Particles) return;
    switch (item.kind) {
        case engine::DrawItem::Kind::Text:
            text_.prepare(item);
            return;
        case engine::DrawItem::Kind::Particles:
            particles_.prepare(item);
            return;
        case engine::DrawItem::Kind::Sprite:
        case engine::DrawItem::Kind::Image:
            break;
    }
    const engine::Rect local = pictureBox(item);
    if (item.sprite.empty()) {
        if (item.cornerRadius > 0.0F) {
            const ScreenQuad quad = ScreenQuad::of(item.toScreen, boxShown(item, local));
            static_cast<void>(art_.roundedBox(quad.rect.w, quad.rect.h, screenRadius(item)));
        }
        return;
    }
    static_cast<void>(pictureOf(item, local));
}

void FrameRenderer::drawItem(const engine::DrawItem& item, const SDL_Rect* part) {
    // Particles go on even when the item's own colour is fully transparent.
    if (item.color.a <= 0.0F && item.kind != engine::DrawItem::Kind::Particles) return;
    if (part != nullptr) {
        blitter_.setArea(*part, clipOf(item));
        // The item's clip and the part may not meet, and then nothing is left to draw.
        if (blitter_.area().w <= 0 || blitter_.area().h <= 0) return;
    } else {
        blitter_.setArea(width_, height_, clipOf(item));
    }
    switch (item.kind) {
        case engine::DrawItem::Kind::Text:
            text_.draw(item, blitter_);
            break;
        case engine::DrawItem::Kind::Particles:
            particles_.draw(item, blitter_);
            break;
        case engine::DrawItem::Kind::Sprite:
        case engine::DrawItem::Kind::Image:
            drawPicture(item);
            break;
    }
}

engine::Rect FrameRenderer::pictureBox(const engine::DrawItem& item) const {
    // A held button sinks a little, as under a finger.
    engine::Rect local = item.pressed ? shrunk(item.local, 0.94F) : item.local;
    if (item.sprite.empty()) return local;
    // Pictures of things always keep their shape (so preserveAspect holds for them whatever it says);
    // stretchable art (grounds, panels, bars) is painted to the box's own shape instead.
    const double aspect = art_.aspect(item.sprite);
    return aspect > 0.0 ? fitted(local, aspect) : local;
}

// Picks one of three ways: a picture painted turned, the visible part of a large one, or the plain
// picture. The first two bring their own place on the screen and set ownQuad. A filled picture
// takes the plain way, since drawPicture() cuts it to its fill.
FrameRenderer::Picture FrameRenderer::pictureOf(const engine::DrawItem& item, const engine::Rect& local) {
    const engine::Vec2 scale = item.toScreen.axisScale();
    if (item.filled)
        return {art_.texture(item.sprite, local.width * scale.x, local.height * scale.y, scale.y), {}, false};
    ScreenQuad quad = ScreenQuad::of(item.toScreen, local);
    // A flip from the transform and one from the item cancel out, so the picture is mirrored only
    // when exactly one of them is set.
    const bool flipX = quad.flipX != item.flipX;
    const bool flipY = quad.flipY != item.flipY;
    if (software_ && (quad.angle != 0.0 || flipX || flipY)) {
        // SDL's software renderer turns and mirrors a copy anew every frame; a picture painted
        // turned is copied as it is.
        const ArtTexture art =
            art_.turned(item.sprite, quad.rect.w, quad.rect.h, scale.y, quad.angle, flipX, flipY);
        if (art.texture != nullptr) {
            const float cx = quad.rect.x + quad.rect.w * 0.5F;
            const float cy = quad.rect.y + quad.rect.h * 0.5F;
            // The turned picture has its own size, so it is centred on the middle of the quad and
            // set on whole pixels: a middle of 100 and a width of 51 give 74.5, rounded to 75.
            return {
                art,
                uprightQuad(std::round(cx - static_cast<float>(art.width) * 0.5F),
                            std::round(cy - static_cast<float>(art.height) * 0.5F), art.width, art.height),
                true};
        }
        // Still turning: SDL turns a plain picture until it settles.
    }
    if (quad.angle == 0.0 && !flipX && !flipY &&
        (quad.rect.w > static_cast<float>(width_) || quad.rect.h > static_cast<float>(height_))) {
        return partOnScreen(item, quad, scale.y);
    }
    return {art_.texture(item.sprite, local.width * scale.x, local.height * scale.y, scale.y), {}, false};
}

FrameRenderer::Picture FrameRenderer::partOnScreen(const engine::DrawItem& item, const ScreenQuad& quad,
                                                   float unitPixels) {
    // A backdrop larger than the screen: only the part that shows is painted, at the exact size, in
    // whole steps of kPartStep pixels so that a small move keeps the same part.
    constexpr int kPartStep = 32;
    const int x = static_cast<int>(std::round(quad.rect.x));
    const int y = static_cast<int>(std::round(quad.rect.y));
    const int w = std::max(1, static_cast<int>(std::lround(quad.rect.w)));
    const int h = std::max(1, static_cast<int>(std::lround(quad.rect.h)));
    // On a screen 800 wide, a backdrop at x -100 and 2000 wide gives x0 = 96 and x1 = 928. That
    // part lands at -4 and ends at 828, so it covers the screen. At x -110 both ends come out the
    // same, and so does the part asked for.
    const int x0 = std::clamp((-x) / kPartStep * kPartStep, 0, w);
    const int y0 = std::clamp((-y) / kPartStep * kPartStep, 0, h);
    const int x1 = std::clamp((width_ - x + kPartStep - 1) / kPartStep * kPartStep, x0, w);
    const int y1 = std::clamp((height_ - y + kPartStep - 1) / kPartStep * kPartStep, y0, h);
    // A backdrop wholly beside the screen has its two ends clamped together, which leaves no part
    // to paint.
    if (x1 <= x0 || y1 <= y0) return {};
    const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
    const ArtTexture art = art_.part(item.sprite, w, h, unitPixels, part);
    return {art, uprightQuad(static_cast<float>(x + x0), static_cast<float>(y + y0), art.width, art.height),
            true};
}

void FrameRenderer::drawPicture(const engine::DrawItem& item) {
    engine::Rect local = pictureBox(item);
    engine::Color colour = item.color;
    // A held button is darkened to 85 percent; its alpha stays.
    if (item.pressed) colour = {colour.r * 0.85F, colour.g * 0.85F, colour.b * 0.85F, colour.a};
    if (item.sprite.empty()) {
        drawBox(item, local, colour);
        return;
    }
    const Picture picture = pictureOf(item, local);
    const ArtTexture& art = picture.art;
    if (art.texture == nullptr) return;
    // SDL keeps these values on the texture, and several items may draw the same one, so they are
    // set before each copy.
    SDL_SetTextureColorMod(art.texture, colourByte(colour.r), colourByte(colour.g), colourByte(colour.b));
    SDL_SetTextureAlphaMod(art.texture, colourByte(colour.a));
    SDL_Rect source{0, 0, art.width, art.height};
    if (picture.ownQuad) {
        // No flip is passed on: a turned picture already has it painted in, and a backdrop's part
        // is taken only when there is none.
        blitter_.blit(art.texture, source, picture.quad, false, false);
        return;
    }
    if (item.filled) {
        const float amount = std::clamp(item.fillAmount, 0.0F, 1.0F);
        // Must come before the width below, which is at least 1 and would show a column of an
        // empty bar.
        if (amount <= 0.0F) return;
        source.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(art.width) * amount)));
        // Uses the rounded share, not the fill itself, so the box is cut where the picture is. At
        // 0.5, art 101 wide gives 51 columns and a box of 51/101 of its width, which keeps the
        // scale.
        local.width *= static_cast<float>(source.w) / static_cast<float>(art.width);
    }
    blitter_.blit(art.texture, source, ScreenQuad::of(item.toScreen, local), item.flipX, item.flipY);
}

void FrameRenderer::drawBox(const engine::DrawItem& item, const engine::Rect& local,
                            const engine::Color& colour) {
    // The quad is already cut to the fill, so the rounded box is asked for at the shown width and
    // a half-full bar has round corners at both ends.
    const ScreenQuad quad = ScreenQuad::of(item.toScreen, boxShown(item, local));
    const SDL_Color c{colourByte(colour.r), colourByte(colour.g), colourByte(colour.b), colourByte(colour.a)};
    if (item.cornerRadius <= 0.0F) {
        blitter_.fill(quad, c, white_.get());
        return;
    }
    const ArtTexture rounded = art_.roundedBox(quad.rect.w, quad.rect.h, screenRadius(item));
    if (rounded.texture == nullptr) return;
    SDL_SetTextureColorMod(rounded.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(rounded.texture, c.a);
    blitter_.blit(rounded.texture, SDL_Rect{0, 0, rounded.width, rounded.height}, quad, false, false);
}

}  // namespace frontend
