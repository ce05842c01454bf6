#pragma once

#include <exception>
#include <string_view>

namespace game {

// A logger that writes to the platform log only while debugging is switched on.
class Logger {
  public:
    static void IsDebug(bool debug) { isDebug = debug; }
    static void Print(std::string_view text);
    static void DebugLog(std::string_view text);
    static void DebugWarning(std::string_view text);
    static void DebugError(std::string_view text);
    static void DebugException(const std::exception& e);

    static inline bool isDebug = false;
};

}  // namespace game
