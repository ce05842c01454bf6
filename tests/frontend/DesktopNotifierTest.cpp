/*
 * Points the session bus variable at a dead address, takes a notifier through its whole life while
 * a sink gathers the log, then puts the environment back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/Log.hpp"
#include "frontend/DesktopNotifier.hpp"

namespace {

// A desktop without a notification service (no session bus at all): the notices stay silent, and the
// log says so once.
TEST(DesktopNotifier, ADesktopWithoutTheServiceIsSilentWithOneLogLine) {
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer getenv returned; after that, before
    // is only compared with null.
    const std::string saved = before != nullptr ? before : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tillhaven-test-bus", 1);
    engine::Log log;
    std::vector<std::string> lines;
    log.addSink([&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    {
        frontend::DesktopNotifier notifier(log);
        EXPECT_FALSE(notifier.available());
        notifier.send("Ready on your farm", "Wheat is ready on 1 plot");
        notifier.pump();
        EXPECT_FALSE(notifier.takeRaiseRequest());
    }
    // Counts construction, send, pump and destruction together, and stops before lines[0] is read
    // from an empty vector.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("desktop notices are off"), std::string::npos) << lines[0];
    // A variable that was unset is removed again, not left set to an empty string.
    if (before != nullptr) {
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
