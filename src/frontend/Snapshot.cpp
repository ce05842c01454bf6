#include "frontend/Snapshot.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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
        // Prepared first, so every picture and text is made at the size shown, as in a window's
        // steady frame.
        static_cast<void>(frame.prepare(list, 1e9));
        frame.draw(list);
        SDL_RenderPresent(renderer.get());
    }
    return surface;
}

SurfacePtr Snapshot::render(engine::Engine& engine) {
    const engine::DrawList list = engine::DrawList::build(engine);
    return render(list, engine.screen().width(), engine.screen().height(), engine.log());
}

namespace {

// SDL_image does not look at what its writes return, so a full disk would pass for a written picture:
// the picture is made in memory, and written and flushed with every result looked at.
size_t appendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* first = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

Sint64 bufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
}

// Only asked where the end is; the picture is written straight through.
Sint64 bufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? bufferSize(rw) : -1;
}

std::optional<std::string> encodePng(SDL_Surface* rgb, std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return std::string("cannot encode the picture: ") + SDL_GetError();
    rw->hidden.unknown.data1 = &bytes;
    rw->write = appendToBuffer;
    rw->size = bufferSize;
    rw->seek = bufferSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops*) { return 0; };
    const int result = IMG_SavePNG_RW(rgb, rw, 0);
    SDL_FreeRW(rw);
    if (result != 0) return std::string("cannot encode the picture: ") + IMG_GetError();
    return std::nullopt;
}

std::optional<std::string> writeWhole(const std::filesystem::path& file,
                                      const std::vector<unsigned char>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return "cannot write " + file.string() + ": " + std::strerror(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    const int error = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) return std::nullopt;
    // A torn picture is no picture; a device (/dev/full) is left alone.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    return "cannot write " + file.string() + ": " + std::strerror(written ? errno : error);
}

}  // namespace

std::optional<std::string> Snapshot::savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    // Opaque RGB: the picture of a screen has no transparency, and the file is smaller.
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return std::string("cannot convert the picture: ") + SDL_GetError();
    std::vector<unsigned char> bytes;
    if (auto problem = encodePng(rgb.get(), bytes)) return problem;
    return writeWhole(file, bytes);
}

std::optional<std::string> Snapshot::writePng(engine::Engine& engine, const std::filesystem::path& file) {
    const SurfacePtr surface = render(engine);
    if (!surface) return std::string("cannot draw the screen: ") + SDL_GetError();
    return savePng(surface.get(), file);
}

}  // namespace frontend
