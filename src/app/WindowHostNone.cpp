/*
 * Serves builds without the front end: running prints a hint to use headless mode and returns 1, a
 * startup failure shows no message box, and the screenshotter is empty.
 */
#include <ostream>

#include "app/WindowHost.hpp"

namespace app {

int WindowHost::run(engine::GameModule& /*game*/, const Options& /*options*/,
                    const engine::StartUp& /*startUp*/, const std::filesystem::path& /*dataDir*/,
                    engine::Log& /*log*/, std::ostream& err) {
    err << "tillhaven: this build has no window (it was built without the front end); "
           "run it with --headless --script FILE\n";
    return 1;
}

void WindowHost::tellStartupFailure(std::string_view /*problem*/) {}

HeadlessRunner::Screenshotter WindowHost::screenshotter() {
    return {};
}

}  // namespace app
