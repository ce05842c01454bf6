#pragma once

#include <memory>
#include <string>

namespace engine {
class Log;
}  // namespace engine

namespace frontend {

// The desktop's notification service (through libnotify, on the session bus): one notice at a time,
// whose click asks for the game's window. A desktop without the service is silent, with one log line.
class DesktopNotifier {
  public:
    explicit DesktopNotifier(engine::Log& log);
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;
    ~DesktopNotifier();

    [[nodiscard]] bool available() const { return available_; }
    void send(const std::string& title, const std::string& body);
    // Lets the service's answers (a click on the notice) arrive; call it once a frame.
    void pump();
    // True once after the player clicked a notice.
    [[nodiscard]] bool takeRaiseRequest();

  private:
    struct Shown;
    engine::Log& log_;
    bool available_ = false;
    bool raise_ = false;
    std::unique_ptr<Shown> shown_;
};

}  // namespace frontend
