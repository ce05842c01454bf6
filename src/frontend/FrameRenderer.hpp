#pragma once

#include "engine/render/DrawList.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/LightPass.hpp"
#include "frontend/ParticlePainter.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/SdlPtr.hpp"
#include "frontend/TextPainter.hpp"

namespace engine {
class Log;
}

namespace frontend {

// Draws one frame's draw list: the background, the world's items in order under the scene's light,
// then the user interface on top, unlit.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, engine::Log& log);

    // Draws into the renderer's output (the caller presents it).
    void draw(const engine::DrawList& list);

    [[nodiscard]] ArtCatalogue& art() { return art_; }
    [[nodiscard]] const TextPainter& texts() const { return text_; }

private:
    void drawItem(const engine::DrawItem& item);
    void drawPicture(const engine::DrawItem& item);
    void drawBox(const engine::DrawItem& item, const engine::Rect& local, const engine::Color& colour);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    ArtCatalogue art_;
    TextPainter text_;
    ParticlePainter particles_;
    LightPass light_;
    QuadBlitter blitter_;
    TexturePtr white_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace frontend
