/*
 * Flattens each event into one log line of space-separated key=value pairs, then moves the same
 * strings into the in-memory list.
 */
#include "engine/services/Analytics.hpp"

#include "engine/services/Log.hpp"

namespace engine {

void Analytics::logEvent(std::string name, Attributes attributes) {
    std::string line = "analytics event " + name;
    for (const auto& [key, value] : attributes)
        line += " " + key + "=" + value;
    log_.info(line);
    events_.push_back(Event{std::move(name), std::move(attributes)});
}

}  // namespace engine
