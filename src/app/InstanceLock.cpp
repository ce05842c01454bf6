/*
 * Holds a folder for one process through flock() on the folder's descriptor. The lock lasts as
 * long as that descriptor is open, so the destructor's close releases it.
 */
#include "app/InstanceLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

std::optional<std::string> InstanceLock::acquire(const std::filesystem::path& folder, InstanceLock& out) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may change errno.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) {
            return "another copy of Tillhaven is already using the data folder " + folder.string() +
                   "; close it first, or give this one another --data-dir";
        }
        return "cannot lock the data folder " + folder.string() + ": " + std::strerror(err);
    }
    // An earlier lock in `out` is given up only once the new one is held.
    if (out.fd_ >= 0) close(out.fd_);
    out.fd_ = fd;
    return std::nullopt;
}

}  // namespace app
