/*
 * Carries the window's geometry from one run to the next through the key-value store. Read and
 * Opening settle what the window is opened with; after the run, Kept weighs how it was left
 * against how it opened, and Write stores the outcome. Nothing is remembered here, so the caller
 * holds the kept and opened places until the window closes.
 */
#include "app/WindowPlacement.hpp"

#include <string>

#include "app/CommandLine.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace app {
namespace {

// Each value indexes WindowPlacement::kKeys, so both must keep the same order.
enum Key { kWidth, kHeight, kX, kY, kFullscreen };

std::string_view key(Key k) {
    return WindowPlacement::kKeys[static_cast<size_t>(k)];
}

std::optional<int> coordinate(const engine::KeyValueStore& store, Key k) {
    if (!store.hasKey(key(k))) return std::nullopt;
    return store.getInt(key(k));
}

}  // namespace

WindowPlacement::Place WindowPlacement::Read(const engine::KeyValueStore& store, const Place& fallback) {
    Place place = fallback;
    const int width = store.getInt(key(kWidth));
    const int height = store.getInt(key(kHeight));
    if (Options::isWindowSize(width, height)) {
        place.width = width;
        place.height = height;
    }
    const std::optional<int> x = coordinate(store, kX);
    const std::optional<int> y = coordinate(store, kY);
    // Half a corner is no place: with either coordinate missing, the fallback's pair stands.
    if (x && y) {
        place.x = x;
        place.y = y;
    }
    if (store.hasKey(key(kFullscreen))) place.fullscreen = store.getString(key(kFullscreen)) == "True";
    return place;
}

void WindowPlacement::Write(engine::KeyValueStore& store, const Place& place) {
    if (Options::isWindowSize(place.width, place.height)) {
        store.setInt(key(kWidth), place.width);
        store.setInt(key(kHeight), place.height);
    }
    // Without a full corner, coordinates stored earlier stay as they are.
    if (place.x && place.y) {
        store.setInt(key(kX), *place.x);
        store.setInt(key(kY), *place.y);
    }
    store.setString(key(kFullscreen), place.fullscreen ? "True" : "False");
}

WindowPlacement::Place WindowPlacement::Opening(const Place& kept, const Options& options) {
    Place place = kept;
    if (options.sizeGiven) {
        place.width = options.width;
        place.height = options.height;
    }
    // The command line can only add full screen, not take away a kept one.
    place.fullscreen = kept.fullscreen || options.fullscreen;
    return place;
}

WindowPlacement::Place WindowPlacement::Kept(const Place& kept, const Place& opened, const Place& closed) {
    Place place = closed;
    // An unchanged size was not the player's doing: kept 1280x720, opened and closed at 800x600,
    // gives 1280x720; closed at 900x600, it gives 900x600.
    if (closed.width == opened.width && closed.height == opened.height) {
        place.width = kept.width;
        place.height = kept.height;
    }
    if (closed.fullscreen == opened.fullscreen) place.fullscreen = kept.fullscreen;
    if (!closed.x || !closed.y) {
        place.x = kept.x;
        place.y = kept.y;
    }
    return place;
}

}  // namespace app
