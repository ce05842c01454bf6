#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace app {

struct Options;

// The window's size, place and full screen, kept in the store between runs beside the player's
// settings (and kept, as they are, when an import replaces the farm). What the player changes in a
// run is kept; what the command line alone asked for (--size, --fullscreen) is for its run only.
class WindowPlacement {
  public:
    struct Place {
        int width = 1280;
        int height = 720;
        // The top left corner on the desktop; none: the desktop's choice.
        std::optional<int> x;
        std::optional<int> y;
        bool fullscreen = false;
        bool operator==(const Place&) const = default;
    };

    static constexpr std::array<std::string_view, 5> kKeys{"WindowWidth", "WindowHeight", "WindowX",
                                                           "WindowY", "Fullscreen"};

    // What the store keeps; what it does not keep, or keeps unusable (a size out of bounds), is the
    // fallback's.
    [[nodiscard]] static Place Read(const engine::KeyValueStore& store, const Place& fallback);
    // Writes the place without committing it.
    static void Write(engine::KeyValueStore& store, const Place& place);
    // The window a run opens: the kept place, with the command line's size and full screen over it.
    [[nodiscard]] static Place Opening(const Place& kept, const Options& options);
    // What to keep after a run that found `kept`, opened the window as `opened` and left it as `closed`.
    [[nodiscard]] static Place Kept(const Place& kept, const Place& opened, const Place& closed);
};

}  // namespace app
