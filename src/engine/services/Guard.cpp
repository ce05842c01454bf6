#include "engine/services/Guard.hpp"

#include <string>

#include "engine/core/Component.hpp"
#include "engine/services/Log.hpp"

namespace engine {
namespace {

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

void reportFailure(Log& log, const char* what, const Component* on,
                   const std::exception_ptr& error) noexcept {
    try {
        std::string line = what;
        if (on != nullptr) line += " of a component on " + on->objectName();
        log.exception(line + " failed: " + describe(error));
    } catch (...) {
        // Nothing is left to tell it with (the memory ran out while logging); the frame still goes on.
    }
}

}  // namespace engine
