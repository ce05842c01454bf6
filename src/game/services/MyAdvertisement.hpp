#pragma once

#include <string>

namespace game {

// The host calls for advertisements, sharing, rating, the player's account, links and quitting.
class MyAdvertisement {
  public:
    // Links open only while this is on.
    static inline bool isShow = true;

    static void ShowFullNormal();
    static void ShowFullWhenExit();
    static void ShareFace();
    static void RateGoogle();
    [[nodiscard]] static std::string GetNameEmail();
    // The host opens the link in a browser, and only for a player's click.
    static void OpenLink(const std::string& link);
    static void ExitGame();
    // Whether the network reaches the configured web page; asks no host. Never true headless.
    [[nodiscard]] static bool CheckConnection();
};

}  // namespace game
