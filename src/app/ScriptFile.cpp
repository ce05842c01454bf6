/*
 * Loads a script from a named file or a descriptor the caller holds, leaving text in the caller's
 * string only on success.
 */
#include "app/ScriptFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/PlainFile.hpp"

namespace app {
namespace {

std::optional<std::string> readAll(int fd, bool fromInput, std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // A descriptor that isn't open gets plain words instead of the system's.
        return fromInput && errno == EBADF ? std::string("standard input is closed") : std::strerror(errno);
    }
    // Opening a folder read-only succeeds, so it is caught here, before reading.
    if (S_ISDIR(st.st_mode)) return std::string("it is a folder");
    return engine::PlainFile::readAll(fd, ScriptFile::kMaxBytes, text);
}

}  // namespace

std::optional<std::string> ScriptFile::read(const std::string& name, int standardInput, std::string& text) {
    text.clear();
    const bool fromInput = name == "-";
    const int fd = fromInput ? standardInput : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fromInput ? std::string("standard input is closed") : std::string(std::strerror(errno));
    auto problem = readAll(fd, fromInput, text);
    // The caller's descriptor stays open; only one opened here is closed.
    if (!fromInput) ::close(fd);
    // Drops whatever was read before the failure.
    if (problem) text.clear();
    return problem;
}

}  // namespace app
