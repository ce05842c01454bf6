/*
 * Holds the current host and the names of recent calls behind one mutex, so several threads can
 * use them. Noted records a name even when no host is installed, then warns.
 */
#include "game/services/HostBridge.hpp"

#include <utility>

#include "engine/Engine.hpp"
#include "engine/services/Log.hpp"

namespace game {

void HostBridge::Install(std::shared_ptr<HostActivity> host) {
    const std::scoped_lock lock(mutex_);
    host_ = std::move(host);
    calls_.clear();
}

std::shared_ptr<HostActivity> HostBridge::Activity() {
    const std::scoped_lock lock(mutex_);
    return host_;
}

std::shared_ptr<HostActivity> HostBridge::Noted(std::string_view method) {
    // This copy keeps the host alive through the call even if Install replaces it, and the mutex
    // is released before the caller uses it.
    std::shared_ptr<HostActivity> host;
    {
        const std::scoped_lock lock(mutex_);
        if (calls_.size() >= kCallsKept) calls_.erase(calls_.begin());
        calls_.emplace_back(method);
        host = host_;
    }
    if (host == nullptr) {
        if (engine::Engine* e = engine::Engine::current())
            e->log().warning("no host to call " + std::string(method) + " on");
    }
    return host;
}

std::vector<std::string> HostBridge::Calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
}

}  // namespace game
