#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/HostActivity.hpp"

namespace game {

// How the game reaches its host: every host call looks up the host activity, is noted (the state
// dump lists the calls in order), and is made on it. A failure of the call reaches the caller.
class HostBridge {
  public:
    // The host of this run of the game; the calls noted so far are forgotten.
    static void Install(std::shared_ptr<HostActivity> host);
    [[nodiscard]] static std::shared_ptr<HostActivity> Activity();

    // Calls the host method `method` through `call`; with no host, nothing is called and `none` returns.
    template <class Result, class Fn>
    static Result Call(std::string_view method, Fn&& call, Result none) {
        const std::shared_ptr<HostActivity> host = Noted(method);
        if (host == nullptr) return none;
        return call(*host);
    }
    template <class Fn>
    static void Call(std::string_view method, Fn&& call) {
        if (const std::shared_ptr<HostActivity> host = Noted(method)) call(*host);
    }

    // The host methods called since the host was installed, oldest first (the latest kCallsKept).
    [[nodiscard]] static std::vector<std::string> Calls();
    static constexpr size_t kCallsKept = 256;

  private:
    static std::shared_ptr<HostActivity> Noted(std::string_view method);

    static inline std::mutex mutex_;
    static inline std::shared_ptr<HostActivity> host_;
    static inline std::vector<std::string> calls_;
};

}  // namespace game
