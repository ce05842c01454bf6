#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/input/Input.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// What a key or a button of the screens asks for.
enum class Control {
    Help,
    Shop,
    Timeline,
    Music,
    Sound,
    Settings,
    Zoom,
    Back,
    Fullscreen,
    Screenshot,
    Lights,
    Gift
};

// The screens' controls, each once: the keys the help card lists and the tips the buttons show when the
// mouse rests on them. `caps` is the key as the card and the tips write it ("" for a button without a
// key); `keys` are the engine's names of the keys the screens answer to themselves (none where the
// window answers: Escape, F11, F12, and the zoom keys, which turn the mouse wheel); `text` and `tip` are
// string-table keys of what the card says it does and of the button's tip (the card's words when
// empty); `button` is the object name of the button that does the same.
struct ControlKind {
    Control control;
    std::string_view caps;
    std::array<std::string_view, 2> keys;
    std::string_view text;
    std::string_view tip;
    std::string_view button;
};

class ControlKinds {
  public:
    static constexpr std::array<ControlKind, 12> kAll{{
        {Control::Help, "F1 / ?", {"F1", "?"}, "control_help", "", "btnHelp"},
        {Control::Shop, "S", {"s"}, "control_shop", "", "btnShop"},
        {Control::Timeline, "T", {"t"}, "control_timeline", "", "btnTimeline"},
        {Control::Music, "M", {"m"}, "control_music", "", "btnMusic"},
        {Control::Sound, "N", {"n"}, "control_sound", "", "btnSound"},
        {Control::Settings, "O", {"o"}, "control_settings", "", "btnSettings"},
        {Control::Zoom, "+ / -", {}, "control_zoom", "", ""},
        {Control::Back, "Esc", {}, "control_back", "control_leave", "btnPause"},
        {Control::Fullscreen, "F11", {}, "control_fullscreen", "", ""},
        {Control::Screenshot, "F12", {}, "control_screenshot", "", ""},
        {Control::Lights, "", {}, "control_lights", "", "btnControlElectronic"},
        {Control::Gift, "", {}, "free_coins", "", "btnEvent"},
    }};

    [[nodiscard]] static constexpr std::span<const ControlKind> All() { return kAll; }
    [[nodiscard]] static constexpr const ControlKind* OfButton(std::string_view button) {
        return KindTable::Find(All(), &ControlKind::button, button);
    }
    // The control whose key went down this frame, if any (the first in the table).
    [[nodiscard]] static std::optional<Control> Pressed(const engine::Input& input) {
        for (const ControlKind& kind : All()) {
            for (const std::string_view key : kind.keys) {
                if (!key.empty() && input.keyDown(key)) return kind.control;
            }
        }
        return std::nullopt;
    }
    // The words of the button's tip (a string-table key).
    [[nodiscard]] static constexpr std::string_view TipOf(const ControlKind& kind) {
        return kind.tip.empty() ? kind.text : kind.tip;
    }
};

static_assert(KindTable::Unique(ControlKinds::All(), &ControlKind::text));

}  // namespace game
