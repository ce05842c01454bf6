#pragma once

#include "ShownScene.hpp"
#include "frontend/SdlPtr.hpp"

namespace bench_support {

// SDL's software renderer drawing into a surface of the benchmarks' screen size.
struct SoftwareCanvas {
    SoftwareCanvas()
        : surface(
              SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    frontend::SurfacePtr surface;
    frontend::RendererPtr renderer;
};

}  // namespace bench_support
