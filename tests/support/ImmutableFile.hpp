#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

// Marks a file immutable for as long as it lives, as `chattr +i` does: not even root may then write,
// rename or delete it. Only root may set the mark, and only on file systems that know it (not tmpfs):
// problem() says why it could not be set, so a test can skip with that reason.
class ImmutableFile {
  public:
    explicit ImmutableFile(std::filesystem::path file) : file_(std::move(file)) { set(true); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    ~ImmutableFile() {
        if (marked_) set(false);
    }

    [[nodiscard]] const std::string& problem() const { return problem_; }

  private:
    void set(bool on) {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            problem_ = "cannot open " + file_.string() + ": " + std::strerror(errno);
            return;
        }
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) {
                marked_ = on;
            } else {
                problem_ = "chattr +i is not permitted here (" + std::string(std::strerror(errno)) + ")";
            }
        } else {
            problem_ = "this file system has no immutable files (" + std::string(std::strerror(errno)) + ")";
        }
        ::close(fd);
    }

    std::filesystem::path file_;
    bool marked_ = false;
    std::string problem_;
};

}  // namespace testing_support
