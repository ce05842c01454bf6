/*
 * Opens a path without blocking, checks the open descriptor's type and size, and only then reads
 * it in chunks up to the limit. Failures travel as a short text in the returned optional, so an
 * empty optional means success.
 */
#include "engine/services/PlainFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::file_type typeOf(mode_t mode) {
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    return S_ISREG(mode) ? fs::file_type::regular : fs::file_type::unknown;
}

// Whole megabytes, rounded down: a limit of 5242880 bytes is told as 5 MB.
std::string tooLarge(size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
}

}  // namespace

// Reads to the end, or to one byte past the limit: a file may grow while it is read.
std::optional<std::string> PlainFile::readAll(int fd, size_t maxBytes, std::string& text) {
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) return std::nullopt;
        if (n < 0) {
            // A signal can interrupt the read before any byte arrives; that is no failure, so it
            // is tried again.
            if (errno == EINTR) continue;
            return std::string(std::strerror(errno));
        }
        text.append(buffer.data(), static_cast<size_t>(n));
        // Checked after appending, so `text` may exceed the limit by up to one chunk when this
        // fails. Text already in `text` counts towards the limit too.
        if (text.size() > maxBytes) return tooLarge(maxBytes);
    }
}

std::string PlainFile::kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return "of an unknown kind";
    }
}

std::optional<std::string> PlainFile::read(const fs::path& file, size_t maxBytes, std::string& text) {
    text.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer; reading a regular file never blocks.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    // The descriptor is examined, not the path, so the answer holds for the very file that is read
    // even if the path is replaced meanwhile.
    struct stat st {};
    std::optional<std::string> problem;
    if (::fstat(fd, &st) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = "it is not a file (it is " + kindOf(typeOf(st.st_mode)) + ")";
    } else if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        // Refuses a file already too large before reading any of it; readAll still enforces the
        // limit if the file grows.
        problem = tooLarge(maxBytes);
    } else {
        problem = readAll(fd, maxBytes, text);
    }
    ::close(fd);
    // A failure halfway leaves part of the file in `text`; clearing it means the caller never sees
    // a partial read.
    if (problem) text.clear();
    return problem;
}

}  // namespace engine
