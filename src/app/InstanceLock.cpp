/*
 * Takes an exclusive flock on a file in the data folder and holds it through an open descriptor.
 * Closing the descriptor gives the lock up, and the file stays behind, so its presence alone does
 * not mean the folder is in use.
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
    const std::filesystem::path file = folder / "tillhaven.lock";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot open " + file.string() + ": " + std::strerror(errno);
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other copy.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may change errno.
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) {
            return "another copy of Tillhaven is already using the data folder " + folder.string() +
                   "; close it first, or give this one another --data-dir";
        }
        return "cannot lock " + file.string() + ": " + std::strerror(err);
    }
    if (out.fd_ >= 0) close(out.fd_);
    out.fd_ = fd;
    return std::nullopt;
}

}  // namespace app
