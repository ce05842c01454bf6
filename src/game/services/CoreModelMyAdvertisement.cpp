/*
 * Puts the isShow switch in front of each host call. While it is off, actions do nothing and
 * queries return an empty string or false. Most calls go on to game::MyAdvertisement; OpenLink and
 * CheckConnection use HostBridge directly.
 */
#include "game/services/CoreModelMyAdvertisement.hpp"

#include "game/services/HostBridge.hpp"
#include "game/services/MyAdvertisement.hpp"

namespace game::Core::Model {

void MyAdvertisement::ShowFullNormal() {
    if (isShow) game::MyAdvertisement::ShowFullNormal();
}

void MyAdvertisement::ShowFullWhenExit() {
    if (isShow) game::MyAdvertisement::ShowFullWhenExit();
}

void MyAdvertisement::ShareFace() {
    if (isShow) game::MyAdvertisement::ShareFace();
}

void MyAdvertisement::RateGoogle() {
    if (isShow) game::MyAdvertisement::RateGoogle();
}

std::string MyAdvertisement::GetNameEmail() {
    return isShow ? game::MyAdvertisement::GetNameEmail() : std::string();
}

void MyAdvertisement::OpenLink(const std::string& link) {
    // The lambda borrows link, so it has to run before this call returns.
    if (isShow) HostBridge::Call("OpenLink", [&link](HostActivity& host) { host.OpenLink(link); });
}

void MyAdvertisement::ExitGame() {
    if (isShow) game::MyAdvertisement::ExitGame();
}

bool MyAdvertisement::CheckConnection() {
    // False here means the host was not asked, not that the network is down.
    if (!isShow) return false;
    return HostBridge::Call(
        "IsConnection", [](HostActivity& host) { return host.IsConnection(); }, false);
}

}  // namespace game::Core::Model
