#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Keeps a second copy of the game off the same data folder: an exclusive lock on the folder itself,
// held for the life of the process (the system drops it if the process dies). A file in the folder
// could be deleted under the lock, and could not be made on a read-only disk.
class InstanceLock {
  public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

    // The lock, or the message to show when it cannot be had.
    [[nodiscard]] static std::optional<std::string> acquire(const std::filesystem::path& folder,
                                                            InstanceLock& out);

  private:
    int fd_ = -1;
};

}  // namespace app
