/*
 * Reads a script through a file descriptor, its own or the caller's standard input, until the end
 * of the data; any problem leaves the text empty and returns the reason.
 */
#include "app/ScriptFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace app {
namespace {

std::optional<std::string> readAll(int fd, bool fromInput, std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return fromInput && errno == EBADF ? std::string("standard input is closed") : std::strerror(errno);
    }
    // open() accepts a folder for reading, so it is told apart here, with a clear reason, before
    // the first read.
    if (S_ISDIR(st.st_mode)) return std::string("it is a folder");
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) return std::nullopt;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::string(std::strerror(errno));
        }
        text.append(buffer.data(), static_cast<size_t>(n));
        // Counts the bytes really read, so a pipe with no known size is stopped too. Exactly
        // 4194304 bytes still pass.
        if (text.size() > ScriptFile::kMaxBytes) return std::string("it is larger than 4 MB");
    }
}

}  // namespace

std::optional<std::string> ScriptFile::read(const std::string& name, int standardInput, std::string& text) {
    text.clear();
    const bool fromInput = name == "-";
    const int fd = fromInput ? standardInput : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fromInput ? std::string("standard input is closed") : std::string(std::strerror(errno));
    auto problem = readAll(fd, fromInput, text);
    // Standard input belongs to the caller and stays open.
    if (!fromInput) ::close(fd);
    if (problem) text.clear();
    return problem;
}

}  // namespace app
