// The play-script parser on any text, with the checks of its values: what it accepts has bounded
// numbers, and every expect it accepts can be looked up and compared against a state document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/PlayScript.hpp"
#include "app/ScriptCommands.hpp"
#include "app/ScriptValues.hpp"
#include "game/TillhavenGame.hpp"

namespace {

const app::ScriptValues::Json& document() {
    static const app::ScriptValues::Json doc = app::ScriptValues::Json::parse(R"({
        "scene": "Tillhaven", "clock": "2026-12-24 10:00:00", "level": 3, "gold": 2000,
        "silo": {"numberLuaMi": 6}, "ui": {"openPopups": ["PopupReward"], "isLockUI": true},
        "plots": [{"name": "Dat", "active": true, "x": -1.5, "stage": 0, "crop": "Wheat"}, {"active": false}],
        "reward": {"lines": ["Gold: 2000", "", null]}})");
    return doc;
}

void checkCommand(const app::ScriptCommand& c) {
    int frames = 0;
    double seconds = 0;
    if (c.name == "frames" && (!app::ScriptValues::wholeNumber(c.args.at(0), frames) || frames < 0 ||
                               frames > app::ScriptValues::kMaxFrames)) {
        std::abort();
    }
    if (c.name == "wait" && (!app::ScriptValues::seconds(c.args.at(0), seconds) || seconds < 0 ||
                             seconds > app::ScriptValues::kMaxSeconds)) {
        std::abort();
    }
    if (c.name != "expect") return;
    const auto expected = app::ScriptValues::parseValue(c.args.at(2));
    if (!expected || !app::ScriptValues::isOperator(c.args.at(1))) std::abort();
    if (const auto actual = app::ScriptValues::lookup(document(), c.args.at(0))) {
        (void)app::ScriptValues::compare(*actual, c.args.at(1), *expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const app::ScriptCommands commands(game::TillhavenGame().commands());
    const app::ParsedScript parsed =
        app::PlayScript::parse(text, commands, engine::DateTime::parse("2026-12-24 10:00:00"));
    if (parsed.errorLine != 0 && parsed.error.empty()) std::abort();
    for (const app::ScriptCommand& c : parsed.commands)
        checkCommand(c);
    // The path checks on their own, with the text as a path and as a value.
    (void)app::ScriptValues::lookup(document(), text);
    if (const auto value = app::ScriptValues::parseValue(text)) {
        (void)app::ScriptValues::compare(document(), "contains", *value);
        (void)app::ScriptValues::compare(*value, "<=", *value);
    }
    int64_t shift = 0;
    (void)app::ScriptValues::clockShift(text, shift);
    return 0;
}
