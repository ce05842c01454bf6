#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// A small, real file system (tmpfs) mounted at a folder in a mount namespace of this process's own,
// so that it vanishes with the process however the test ends. fill() takes every free byte, as a
// full disk has none, and takeEveryInode() every free inode (with a limit of inodes given); release()
// gives them back. Mounting needs root (or the right to make a user
// namespace); problem() says why it could not be had, so a test can skip with that reason.
class SmallDisk {
  public:
    SmallDisk(std::filesystem::path folder, size_t bytes, size_t inodes = 0) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        if (::unshare(CLONE_NEWNS) != 0) {
            problem_ = "cannot make a mount namespace (" + std::string(std::strerror(errno)) + ")";
            return;
        }
        // Mounts made here must not reach the rest of the machine.
        std::string options = "size=" + std::to_string(bytes);
        if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tillhaven-small-disk", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            problem_ = "cannot mount a small file system (" + std::string(std::strerror(errno)) + ")";
            return;
        }
        mounted_ = true;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    // Writes a filler file until the disk has no room left.
    void fill() {
        std::ofstream out(filler(), std::ios::binary);
        const std::vector<char> block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        out.close();
        // A last few bytes may still fit after a block did not.
        std::ofstream rest(filler(), std::ios::binary | std::ios::app);
        while (rest.put('f'))
            rest.flush();
    }
    // Makes empty files until no more can be made.
    void takeEveryInode() {
        for (int i = 0;; ++i) {
            const std::filesystem::path file = folder_ / ("inode-" + std::to_string(i));
            if (!std::ofstream(file)) return;
            taken_.push_back(file);
        }
    }
    void release() {
        std::filesystem::remove(filler());
        for (const auto& file : taken_)
            std::filesystem::remove(file);
        taken_.clear();
    }
    // Mounts the disk again read-only, as a write-protected card or a read-only mount is; false if it cannot.
    bool makeReadOnly() {
        return mounted_ && ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    [[nodiscard]] std::filesystem::path filler() const { return folder_ / "filler"; }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> taken_;
    bool mounted_ = false;
    std::string problem_;
};

}  // namespace testing_support
