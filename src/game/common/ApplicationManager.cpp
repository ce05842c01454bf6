/*
 * Turns three component callbacks into info lines in the engine's log; pause and resume share one
 * callback and differ by the True or False it ends with.
 */
#include "game/common/ApplicationManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"

namespace game {

void ApplicationManager::awake() {
    engine().log().info("ApplicationManager: the application started");
}

void ApplicationManager::onApplicationPause(bool paused) {
    engine().log().info(std::string("ApplicationManager: paused ") + (paused ? "True" : "False"));
}

void ApplicationManager::onApplicationQuit() {
    engine().log().info("ApplicationManager: the application quits");
}

}  // namespace game
