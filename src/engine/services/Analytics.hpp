#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Log;

// Custom analytics events. Nothing leaves the machine: each event is written to the log and kept
// in memory for tests.
class Analytics {
  public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Attributes attributes;
    };

    explicit Analytics(Log& log) : log_(log) {}

    void logEvent(std::string name, Attributes attributes = {});
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }

  private:
    Log& log_;
    std::vector<Event> events_;
};

}  // namespace engine
