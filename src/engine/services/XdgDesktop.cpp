#include "engine/services/XdgDesktop.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <thread>

#include "engine/services/Log.hpp"

extern char** environ;

namespace engine {

bool XdgDesktop::openLink(const std::string& url) {
    if (!isWebLink(url)) {
        log_.warning("a link that is not a web address was not opened");
        return false;
    }
    // The link is xdg-open's one argument, with no shell between: nothing in it is read as a command.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        log_.error(std::string("the browser could not be started: ") + std::strerror(failed));
        return false;
    }
    // xdg-open hands the link on and ends; waiting for it apart keeps the game's loop free.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
