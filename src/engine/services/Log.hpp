#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

[[nodiscard]] std::string_view logLevelName(LogLevel level);

// The platform log. Lines go to every sink (a file, standard error, a test's capture). Safe to call
// from any thread.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void addSink(Sink sink);
    void write(LogLevel level, std::string_view text);
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void exception(std::string_view text) { write(LogLevel::Exception, text); }

    // The most recent lines, kept for tests and for the state dump.
    [[nodiscard]] std::vector<std::string> recent() const;
    [[nodiscard]] size_t count(LogLevel level) const;

  private:
    static constexpr size_t kRecent = 200;

    mutable std::mutex mutex_;
    std::vector<Sink> sinks_;
    std::vector<std::string> recent_;
    std::array<size_t, 4> counts_{};
};

}  // namespace engine
