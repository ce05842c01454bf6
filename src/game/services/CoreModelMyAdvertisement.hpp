#pragma once

#include <string>

namespace game::Core::Model {

// The framework's second host bridge: the same host calls, each made only while isShow is on, which
// nothing turns on. Its connection check asks the host ("IsConnection").
class MyAdvertisement {
  public:
    static inline bool isShow = false;

    static void ShowFullNormal();
    static void ShowFullWhenExit();
    static void ShareFace();
    static void RateGoogle();
    [[nodiscard]] static std::string GetNameEmail();
    static void OpenLink(const std::string& link);
    static void ExitGame();
    [[nodiscard]] static bool CheckConnection();
};

}  // namespace game::Core::Model
