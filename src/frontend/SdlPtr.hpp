/*
 * One deleter with an overload per handle type lets each unique_ptr alias free its handle with the
 * matching SDL or cairo call.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <cairo.h>

namespace frontend {

// Frees whatever SDL or cairo handed out, so every handle is owned by a unique_ptr.
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    // SDL destroys a renderer's textures along with it, so a TexturePtr has to go before its
    // RendererPtr.
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    // This drops one reference; a cairo context still drawing on the surface keeps it alive.
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_t* p) const { cairo_destroy(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, SdlDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, SdlDeleter>;

}  // namespace frontend
