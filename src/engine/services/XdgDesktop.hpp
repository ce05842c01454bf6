#pragma once

#include <utility>

#include "engine/services/ConnectionCheck.hpp"
#include "engine/services/Desktop.hpp"

namespace engine {

class Log;

// The Linux desktop: links open with xdg-open, which hands them to the player's browser; the network
// check is the connection check's.
class XdgDesktop final : public Desktop {
  public:
    explicit XdgDesktop(Log& log, ConnectionCheck check = ConnectionCheck())
        : log_(log), check_(std::move(check)) {}

    bool openLink(const std::string& url) override;
    [[nodiscard]] bool connected() override { return check_.reachable(); }

  private:
    Log& log_;
    ConnectionCheck check_;
};

}  // namespace engine
