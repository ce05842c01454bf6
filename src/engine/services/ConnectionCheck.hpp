#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether a web address can be reached: opens a read stream (an HTTP request over TCP) to it and
// reads the first bytes of the answer. False on any error or after the timeout.
class ConnectionCheck {
  public:
    explicit ConnectionCheck(std::string address = "http://www.example.com/", int timeoutMs = 2000)
        : address_(std::move(address)), timeoutMs_(timeoutMs) {}

    [[nodiscard]] bool reachable() const;
    [[nodiscard]] const std::string& address() const { return address_; }

    struct Target {
        std::string host;
        std::string port;
        std::string path;
    };
    // Splits "http://host[:port]/path"; false for anything else.
    [[nodiscard]] static bool parse(std::string_view address, Target& out);

  private:
    std::string address_;
    int timeoutMs_;
};

}  // namespace engine
