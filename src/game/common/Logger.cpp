/*
 * Passes each message to the engine's log through one helper, which drops it while debugging is
 * off or no engine is running. Print and DebugLog both write at the Info level.
 */
#include "game/common/Logger.hpp"

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"

namespace game {
namespace {

void write(engine::LogLevel level, std::string_view text) {
    // Read at each call, so switching it takes effect from the next message.
    if (!Logger::isDebug) return;
    if (engine::Engine* e = engine::Engine::current()) e->log().write(level, text);
}

}  // namespace

void Logger::Print(std::string_view text) {
    write(engine::LogLevel::Info, text);
}
void Logger::DebugLog(std::string_view text) {
    write(engine::LogLevel::Info, text);
}
void Logger::DebugWarning(std::string_view text) {
    write(engine::LogLevel::Warning, text);
}
void Logger::DebugError(std::string_view text) {
    write(engine::LogLevel::Error, text);
}
void Logger::DebugException(const std::exception& e) {
    write(engine::LogLevel::Exception, e.what());
}

}  // namespace game
