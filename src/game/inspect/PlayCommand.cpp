/*
 * Drives the game from the splash screen or the lobby to the farm by running frames and pressing
 * the real button, checking the scene's name at each stage. An empty result means success, a text
 * says where it stopped.
 */
#include "game/inspect/PlayCommand.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/inspect/ScriptContext.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/catalogue/GameConfig.hpp"

namespace game {
namespace {

// With no active scene the name is empty.
std::string sceneName(engine::Engine& e) {
    const engine::Scene* s = e.scenes().active();
    return s != nullptr ? s->name() : std::string();
}

}  // namespace

std::optional<std::string> PlayCommand::Run(engine::ScriptContext& ctx,
                                            const std::vector<std::string>& /*args*/) {
    engine::Engine& e = ctx.engine();
    const std::string lobby(GameConfig::LobbyScene);
    const std::string farm(GameConfig::GameScene);
    // From the lobby the wait is skipped. The name alone is not enough, as loading must have ended
    // too.
    if (sceneName(e) == std::string(GameConfig::SplashScene) &&
        !ctx.runUntil([&] { return sceneName(e) == lobby && !e.scenes().isLoading(); }, kMaxFrames)) {
        return std::string("play: the lobby did not show");
    }
    // This also refuses a start from the farm itself.
    if (sceneName(e) != lobby) return "play: the lobby is not showing (the scene is " + sceneName(e) + ")";
    // One frame for the lobby's objects to start and wire the play button.
    ctx.runFrames(1);
    if (auto problem = ctx.tap("ui:btnPlay")) return "play: " + *problem;
    // This wait has its own limit of 60 * 30 = 1800 frames, whatever the first one used.
    if (!ctx.runUntil([&] { return sceneName(e) == farm; }, kMaxFrames))
        return std::string("play: the farm did not load");
    // The frame in which the farm's objects start.
    ctx.runFrames(1);
    return std::nullopt;
}

}  // namespace game
