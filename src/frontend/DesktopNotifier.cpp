/*
 * Shows one notice at a time through libnotify and brings a click on it back to the game as a
 * flag. The constructor finds out whether notices can work; while available_ is false, send and
 * pump return at once. A click arrives only while pump runs the default GLib main context: the
 * callback given in send then sets raise_, and takeRaiseRequest hands that flag over and clears
 * it.
 */
#include "frontend/DesktopNotifier.hpp"

#include <libnotify/notify.h>

#include "engine/services/Log.hpp"

namespace frontend {
namespace {

constexpr const char* kAppName = "Tillhaven";
// The installed desktop entry and icon (cmake --install): the desktop shows the game's icon with it.
constexpr const char* kDesktopEntry = "tillhaven";

// Takes over the error: the message is copied before the error is freed, so a caller must not use
// it afterwards. Null gives "unknown error".
std::string errorText(GError* error) {
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return text;
}

}  // namespace

// The notice on the desktop now: kept alive, or the service's click could not reach it.
struct DesktopNotifier::Shown {
    NotifyNotification* notification = nullptr;
    ~Shown() {
        if (notification != nullptr) g_object_unref(notification);
    }
};

DesktopNotifier::DesktopNotifier(engine::Log& log) : log_(log) {
    if (notify_init(kAppName) == FALSE) {
        log_.info("desktop notices are off: libnotify could not start");
        return;
    }
    char* name = nullptr;
    if (notify_get_server_info(&name, nullptr, nullptr, nullptr) == FALSE) {
        log_.info("desktop notices are off: the desktop has no notification service");
        notify_uninit();
        return;
    }
    log_.info(std::string("desktop notices go to ") + (name != nullptr ? name : "the notification service"));
    g_free(name);
    available_ = true;
}

DesktopNotifier::~DesktopNotifier() {
    // The notice is released before libnotify shuts down; left to the member's own destructor, it
    // would go only after this body.
    shown_.reset();
    if (available_) notify_uninit();
}

void DesktopNotifier::send(const std::string& title, const std::string& body) {
    if (!available_) return;
    auto shown = std::make_unique<Shown>();
    shown->notification = notify_notification_new(title.c_str(), body.c_str(), kDesktopEntry);
    notify_notification_set_hint_string(shown->notification, "desktop-entry", kDesktopEntry);
    notify_notification_add_action(
        shown->notification, "default", "Open Tillhaven",
        [](NotifyNotification*, char*, gpointer self) { static_cast<DesktopNotifier*>(self)->raise_ = true; },
        this, nullptr);
    GError* error = nullptr;
    if (notify_notification_show(shown->notification, &error) == FALSE) {
        // The service went away: say so once and send nothing more.
        log_.info("desktop notices are off: the notice could not be shown (" + errorText(error) + ")");
        available_ = false;
        return;
    }
    // The member holds the notice past this call, and moving a new one in drops the reference to
    // the one before.
    shown_ = std::move(shown);
}

void DesktopNotifier::pump() {
    if (!available_) return;
    // FALSE means do not block: events already waiting are handled, and the loop ends when none is
    // left.
    while (g_main_context_iteration(nullptr, FALSE) != FALSE) {
    }
}

bool DesktopNotifier::takeRaiseRequest() {
    const bool raise = raise_;
    raise_ = false;
    return raise;
}

}  // namespace frontend
