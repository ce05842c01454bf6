/*
 * Splits the address into host, port and path, resolves the host, then tries each resolved address
 * in turn until one answers an HTTP GET with at least one byte. Sockets are non-blocking, so
 * connecting and reading are each bounded by a poll. The timeout applies to each of those waits
 * separately, so a host with several addresses can take several timeouts, and the name lookup is
 * not bounded by it.
 */
#include "engine/services/ConnectionCheck.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {
namespace {

// Owns one descriptor, so every `continue` in the address loop closes the socket it leaves behind.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    [[nodiscard]] int fd() const { return fd_; }

  private:
    int fd_;
};

// False on a timeout, on a poll error, and when only flags other than the requested ones come
// back.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    return poll(&p, 1, timeoutMs) == 1 && (p.revents & events) != 0;
}

}  // namespace

bool ConnectionCheck::parse(std::string_view address, Target& out) {
    constexpr std::string_view scheme = "http://";
    if (address.substr(0, scheme.size()) != scheme) return false;
    address.remove_prefix(scheme.size());
    // For "h:8080/x" after the scheme, the host is "h", the port "8080" and the path "/x"; plain
    // "h" gets port "80" and path "/".
    const size_t slash = address.find('/');
    const std::string_view authority = address.substr(0, slash);
    out.path = slash == std::string_view::npos ? "/" : std::string(address.substr(slash));
    const size_t colon = authority.find(':');
    out.host = std::string(authority.substr(0, colon));
    out.port = colon == std::string_view::npos ? "80" : std::string(authority.substr(colon + 1));
    if (out.host.empty() || out.port.empty()) return false;
    for (const char c : out.host) {
        if (c == ' ' || c == '\r' || c == '\n') return false;
    }
    for (const char c : out.path) {
        if (c == ' ' || c == '\r' || c == '\n') return false;
    }
    return true;
}

bool ConnectionCheck::reachable() const {
    Target target;
    if (!parse(address_, target)) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) != 0 || found == nullptr)
        return false;
    bool ok = false;
    for (addrinfo* a = found; a != nullptr && !ok; a = a->ai_next) {
        const Socket s(socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol));
        if (s.fd() < 0) continue;
        // A non-blocking connect normally reports EINPROGRESS; the outcome is known only once the
        // socket turns writable.
        if (connect(s.fd(), a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) continue;
        if (!waitFor(s.fd(), POLLOUT, timeoutMs_)) continue;
        int err = 0;
        socklen_t len = sizeof err;
        // Writable means the attempt has ended, not that it succeeded; SO_ERROR tells which.
        if (getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) continue;
        const std::string request = "GET " + target.path + " HTTP/1.0\r\nHost: " + target.host + "\r\n\r\n";
        // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of a
        // SIGPIPE that would end the process.
        if (send(s.fd(), request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size()))
            continue;
        if (!waitFor(s.fd(), POLLIN, timeoutMs_)) continue;
        std::array<char, 16> head{};
        ok = recv(s.fd(), head.data(), head.size(), 0) > 0;
    }
    freeaddrinfo(found);
    return ok;
}

}  // namespace engine
