/*
 * Asks for the MainThreadManager at awake, which creates it if none is found, and logs a null
 * answer.
 */
#include "game/common/MasterManager.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"
#include "game/common/MainThreadManager.hpp"

namespace game {

void MasterManager::awake() {
    if (MainThreadManager::Instance() == nullptr)
        engine().log().error("Cannot create MainThreadManager instance");
}

}  // namespace game
