#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the desktop around the game offers: a web browser and the network. The window game has one;
// headless runs and tests have none, so nothing there opens a browser or reaches the network.
class Desktop {
  public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    // Opens a web link in the player's browser; false when it could not be started.
    virtual bool openLink(const std::string& url) = 0;
    // Whether the network reaches the configured web page.
    [[nodiscard]] virtual bool connected() = 0;

    // Only a whole http or https address of printable characters is opened: nothing else may reach
    // the program that opens it (an option, a local file, another program's scheme).
    [[nodiscard]] static bool isWebLink(std::string_view url);
    static constexpr size_t kMaxLinkLength = 2048;
};

}  // namespace engine
