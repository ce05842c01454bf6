/*
 * Host requests go through HostBridge::Call under the host method's own name; with no host
 * installed they do nothing. CheckConnection does not use the bridge.
 */
#include "game/services/MyAdvertisement.hpp"

#include "game/common/Utils.hpp"
#include "game/services/HostBridge.hpp"

namespace game {

void MyAdvertisement::ShowFullNormal() {
    HostBridge::Call("showFullAdsNormal", [](HostActivity& host) { host.showFullAdsNormal(); });
}

void MyAdvertisement::ShowFullWhenExit() {
    HostBridge::Call("showFullAdsWhenExit", [](HostActivity& host) { host.showFullAdsWhenExit(); });
}

void MyAdvertisement::ShareFace() {
    HostBridge::Call("shareFaceBook", [](HostActivity& host) { host.shareFaceBook(); });
}

void MyAdvertisement::RateGoogle() {
    HostBridge::Call("rateInGooglePlay", [](HostActivity& host) { host.rateInGooglePlay(); });
}

std::string MyAdvertisement::GetNameEmail() {
    // The empty string answers when no host is installed; DesktopHost returns one too, so a caller
    // cannot tell the two apart.
    return HostBridge::Call(
        "getNameEmail", [](HostActivity& host) { return host.getNameEmail(); }, std::string());
}

void MyAdvertisement::OpenLink(const std::string& link) {
    // Stops before the bridge, so a link refused here is not noted among the host calls.
    if (!isShow) return;
    HostBridge::Call("OpenLink", [&link](HostActivity& host) { host.OpenLink(link); });
}

void MyAdvertisement::ExitGame() {
    HostBridge::Call("ExitGame", [](HostActivity& host) { host.ExitGame(); });
}

bool MyAdvertisement::CheckConnection() {
    return Utils::IsConnection();
}

}  // namespace game
