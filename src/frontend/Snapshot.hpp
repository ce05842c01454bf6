#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/SdlPtr.hpp"

namespace engine {
class Engine;
struct DrawList;
class Log;
}  // namespace engine

namespace frontend {

// Pictures of what an engine shows, drawn with SDL's software renderer onto a surface of the
// engine's screen size: no window and no display are needed, and the same frame gives the same
// pixels every time.
class Snapshot {
  public:
    [[nodiscard]] static SurfacePtr render(const engine::DrawList& list, int width, int height,
                                           engine::Log& log);
    [[nodiscard]] static SurfacePtr render(engine::Engine& engine);
    // Writes what the engine shows now as a PNG; an error text when it cannot.
    [[nodiscard]] static std::optional<std::string> writePng(engine::Engine& engine,
                                                             const std::filesystem::path& file);
    [[nodiscard]] static std::optional<std::string> savePng(SDL_Surface* surface,
                                                            const std::filesystem::path& file);
};

}  // namespace frontend
