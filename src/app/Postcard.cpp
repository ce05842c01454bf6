/*
 * Draws the current screen with the game's ribbon into a PNG file. save chooses the file through
 * PicturesFolder and passes it to write, whose optional text is the reason for a failure, so an
 * empty result means success.
 */
#include "app/Postcard.hpp"

#include <SDL.h>

#include <utility>

#include "app/PicturesFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Log.hpp"
#include "engine/time/Clock.hpp"
#include "frontend/Snapshot.hpp"

namespace app {

std::optional<std::string> Postcard::write(engine::Engine& engine, const engine::GameModule& game,
                                           const std::filesystem::path& file) {
    engine::DrawList list = engine::DrawList::build(engine);
    // The ribbon joins this call's own list, after the overlay items already in it.
    for (engine::DrawItem& item : game.postcardRibbon(engine))
        list.overlay.push_back(std::move(item));
    const frontend::SurfacePtr surface =
        frontend::Snapshot::render(list, engine.screen().width(), engine.screen().height(), engine.log());
    // SDL keeps only its latest error, so the text is taken before any other SDL call.
    if (!surface) return std::string("cannot draw the screen: ") + SDL_GetError();
    return frontend::Snapshot::savePng(surface.get(), file);
}

std::optional<std::filesystem::path> Postcard::save(engine::Engine& engine, const engine::GameModule& game,
                                                    const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = PicturesFolder::find(PicturesFolder::processEnvironment(), dataDir);
    const std::filesystem::path file = PicturesFolder::freshFile(folder, engine.clock().nowLocal());
    if (const auto problem = write(engine, game, file)) {
        engine.log().error("postcard: " + *problem);
        return std::nullopt;
    }
    engine.log().info("postcard saved to " + file.string());
    // The game is told only after the file is written; a failure has returned above.
    game.postcardSaved(engine, file);
    return file;
}

}  // namespace app
