/*
 * Fans each line out to the sinks, then records it in a bounded history and a per-level counter,
 * all under one mutex.
 */
#include "engine/services/Log.hpp"

namespace engine {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

void Log::addSink(Sink sink) {
    const std::scoped_lock lock(mutex_);
    sinks_.push_back(std::move(sink));
}

// Sinks run while the mutex is held, so a sink must not call back into this log: the mutex is not
// recursive.
void Log::write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    for (const Sink& sink : sinks_)
        sink(level, text);
    // At 200 lines the oldest is dropped before the new one goes in; the counters keep counting
    // dropped lines.
    if (recent_.size() == kRecent) recent_.erase(recent_.begin());
    recent_.push_back(std::string(logLevelName(level)) + ": " + std::string(text));
    ++counts_[static_cast<size_t>(level)];
}

std::vector<std::string> Log::recent() const {
    const std::scoped_lock lock(mutex_);
    return recent_;
}

size_t Log::count(LogLevel level) const {
    const std::scoped_lock lock(mutex_);
    return counts_[static_cast<size_t>(level)];
}

}  // namespace engine
