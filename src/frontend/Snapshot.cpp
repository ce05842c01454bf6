#include "frontend/Snapshot.hpp"

#include <SDL_image.h>

#include "engine/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Screen.hpp"
#include "frontend/FrameRenderer.hpp"

namespace frontend {

SurfacePtr Snapshot::render(const engine::DrawList& list, int width, int height, engine::Log& log) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return nullptr;
    {
        FrameRenderer frame(renderer.get(), log);
        frame.draw(list);
        SDL_RenderPresent(renderer.get());
    }
    return surface;
}

SurfacePtr Snapshot::render(engine::Engine& engine) {
    const engine::DrawList list = engine::DrawList::build(engine);
    return render(list, engine.screen().width(), engine.screen().height(), engine.log());
}

std::optional<std::string> Snapshot::savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    // Opaque RGB: the picture of a screen has no transparency, and the file is smaller.
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return std::string("cannot convert the picture: ") + SDL_GetError();
    if (IMG_SavePNG(rgb.get(), file.string().c_str()) != 0) {
        return "cannot write " + file.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

std::optional<std::string> Snapshot::writePng(engine::Engine& engine, const std::filesystem::path& file) {
    const SurfacePtr surface = render(engine);
    if (!surface) return std::string("cannot draw the screen: ") + SDL_GetError();
    return savePng(surface.get(), file);
}

}  // namespace frontend
