/*
 * Stands in for the mobile host on a desktop: it keeps the two video callback objects the game
 * registers, and answers a request to show a video with onNotReady. Deliver lets a callback be
 * fired by its written name. The name is looked up in a table, its argument text is checked and
 * converted, and the registered object is called on a separate thread that the caller waits for. A
 * problem comes back as a sentence, and an empty result means the callback was run. Links and
 * quitting go through the current engine, and do nothing without one.
 */
#include "game/services/DesktopHost.hpp"

#include <array>
#include <charconv>
#include <exception>
#include <thread>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/services/Desktop.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/common/Utils.hpp"

namespace game {
namespace {

using com::quillmead::farm::IRewardVideo;
using com::quillmead::farm::IVungle;

enum class Argument { None, Number, Flag, Text };

// Only the field that matches the callback's Argument kind is filled; the others keep their
// defaults, and the table's lambdas read just the one they need.
struct Parsed {
    int32_t number = 0;
    bool flag = false;
    std::string text;
};

// One table row. The call is a plain function pointer, so the lambdas in the tables must not
// capture anything.
template <class Interface>
struct Callback {
    std::string_view name;
    Argument argument;
    void (*call)(Interface&, const Parsed&);
};

// clang-format off
const std::array<Callback<IRewardVideo>, 8> kRewardVideo{{
    {"onRewarded",                       Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewarded(); }},
    {"onNotReady",                       Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onNotReady(); }},
    {"onRewardedVideoAdLeftApplication", Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewardedVideoAdLeftApplication(); }},
    {"onRewardedVideoAdClosed",          Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewardedVideoAdClosed(); }},
    {"onRewardedVideoAdFailedToLoad",    Argument::Number, [](IRewardVideo& c, const Parsed& a) { c.onRewardedVideoAdFailedToLoad(a.number); }},
    {"onRewardedVideoAdLoaded",          Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewardedVideoAdLoaded(); }},
    {"onRewardedVideoAdOpened",          Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewardedVideoAdOpened(); }},
    {"onRewardedVideoStarted",           Argument::None,   [](IRewardVideo& c, const Parsed&) { c.onRewardedVideoStarted(); }},
}};
// onNotReady stands in both tables, so a caller who means this one has to name the interface.
const std::array<Callback<IVungle>, 6> kVungle{{
    {"onAdEnd",             Argument::None, [](IVungle& c, const Parsed&) { c.onAdEnd(); }},
    {"onNotReady",          Argument::None, [](IVungle& c, const Parsed&) { c.onNotReady(); }},
    {"onVideoView",         Argument::None, [](IVungle& c, const Parsed&) { c.onVideoView(); }},
    {"onAdStart",           Argument::None, [](IVungle& c, const Parsed&) { c.onAdStart(); }},
    {"onAdPlayableChanged", Argument::Flag, [](IVungle& c, const Parsed& a) { c.onAdPlayableChanged(a.flag); }},
    {"onAdUnavailable",     Argument::Text, [](IVungle& c, const Parsed& a) { c.onAdUnavailable(a.text); }},
}};
// clang-format on

void logFromHost(std::string_view text) {
    if (engine::Engine* e = engine::Engine::current()) e->log().warning(text);
}

// A callback runs on a thread of its own, as a plug-in's does; the caller waits for it. What the
// callback throws stays on that thread.
template <class Interface, class Call>
void onHostThread(std::shared_ptr<Interface> target, Call call) {
    // Written by the thread and read only after the join, so it needs no lock.
    std::exception_ptr failure;
    std::thread thread([&failure, target = std::move(target), call = std::move(call)] {
        try {
            // An exception that left the thread's function would end the whole program, so it is
            // caught here and reported by the caller.
            call(*target);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // The caller is blocked until the callback returns, so a callback that waits for the calling
    // thread would hang both.
    thread.join();
    if (failure) logFromHost("a host callback failed");
}

// Returns the problem as a sentence, or nothing when the argument fits the kind and its value is
// in out.
std::optional<std::string> parse(Argument kind, std::string_view name,
                                 const std::optional<std::string>& argument, Parsed& out) {
    const std::string callback(name);
    if (kind == Argument::None) {
        // An empty text still counts as an argument; only an absent one is accepted here.
        if (argument) return callback + " takes no argument";
        return std::nullopt;
    }
    if (!argument) return callback + " needs an argument";
    const std::string& a = *argument;
    switch (kind) {
        case Argument::Number: {
            // The whole text must be the number: "12x" stops at the x and is refused, as are an
            // empty text, a leading space or plus sign, and a value beyond 32 bits.
            const auto r = std::from_chars(a.data(), a.data() + a.size(), out.number);
            if (r.ec != std::errc{} || r.ptr != a.data() + a.size())
                return callback + " needs a whole number, not " + a;
            break;
        }
        case Argument::Flag:
            if (a != "true" && a != "false") return callback + " needs true or false, not " + a;
            out.flag = a == "true";
            break;
        default:
            out.text = a;
    }
    return std::nullopt;
}

template <class Interface, size_t N>
const Callback<Interface>* find(const std::array<Callback<Interface>, N>& table, std::string_view name) {
    for (const Callback<Interface>& c : table) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

template <class Interface>
std::optional<std::string> deliver(const Callback<Interface>& c, const std::shared_ptr<Interface>& target,
                                   const std::optional<std::string>& argument) {
    Parsed parsed;
    // The argument is checked before the registration, so a malformed one is reported even when no
    // object is registered.
    if (auto problem = parse(c.argument, c.name, argument, parsed)) return problem;
    if (target == nullptr)
        return "no " + std::string(Interface::kInterface) + " is registered with the host yet";
    onHostThread(target, [call = c.call, parsed = std::move(parsed)](Interface& i) { call(i, parsed); });
    return std::nullopt;
}

// "IVungle.onAdEnd" or "com.quillmead.farm.IVungle.onAdEnd": the interface named, and the callback.
bool names(std::string_view qualifier, std::string_view interface) {
    if (qualifier == interface) return true;
    return interface.size() > qualifier.size() && interface.ends_with(qualifier) &&
           interface[interface.size() - qualifier.size() - 1] == '.';
}

}  // namespace

// A later registration replaces the earlier one, and a null one leaves the channel unregistered.
void DesktopHost::setRewardVideoInterface(std::shared_ptr<IRewardVideo> callback) {
    rewardVideo_ = std::move(callback);
}

void DesktopHost::vungleInit(HostActivity& /*activity*/, std::shared_ptr<IVungle> callback) {
    vungle_ = std::move(callback);
}

// The answer arrives before this returns, so the caller must be ready for onNotReady during its
// own call.
void DesktopHost::showRewardVideo() {
    if (rewardVideo_ != nullptr) onHostThread(rewardVideo_, [](IRewardVideo& c) { c.onNotReady(); });
}

void DesktopHost::showVungle() {
    if (vungle_ != nullptr) onHostThread(vungle_, [](IVungle& c) { c.onNotReady(); });
}

void DesktopHost::OpenLink(const std::string& link) {
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return;
    // Only the player opens a browser: a link asked for outside a click (a timer, a script, a callback)
    // is refused.
    if (!e->ui().handlingClick()) {
        e->log().warning("a link opens only when the player clicks; it was not opened");
        return;
    }
    engine::Desktop* desktop = e->desktop();
    if (desktop == nullptr) {
        e->log().info("there is no browser here; the link was not opened");
        return;
    }
    desktop->openLink(link);
}

void DesktopHost::ExitGame() {
    if (engine::Engine* e = engine::Engine::current()) e->requestQuit();
}

bool DesktopHost::IsConnection() {
    return Utils::IsConnection();
}

std::optional<std::string> DesktopHost::Deliver(std::string_view callback,
                                                const std::optional<std::string>& argument) {
    std::string_view qualifier;
    std::string_view name = callback;
    // Splits at the last dot, since the qualifier may contain dots itself: "IVungle.onAdEnd" gives
    // "IVungle" and "onAdEnd".
    if (const size_t dot = callback.rfind('.'); dot != std::string_view::npos) {
        qualifier = callback.substr(0, dot);
        name = callback.substr(dot + 1);
    }
    // Without a qualifier both interfaces are searched.
    const bool rewardVideo = qualifier.empty() || names(qualifier, IRewardVideo::kInterface);
    const bool vungle = qualifier.empty() || names(qualifier, IVungle::kInterface);
    if (!rewardVideo && !vungle) return "no host interface is named " + std::string(qualifier);
    // The reward video table comes first, so a bare "onNotReady" goes to it, even when only the
    // other interface is registered.
    if (const auto* c = rewardVideo ? find(kRewardVideo, name) : nullptr)
        return deliver(*c, rewardVideo_, argument);
    if (const auto* c = vungle ? find(kVungle, name) : nullptr) return deliver(*c, vungle_, argument);
    return "no host callback is named " + std::string(callback);
}

}  // namespace game
