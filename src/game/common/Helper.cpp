/*
 * Looks up texts by language and key in one shared JSON table and builds formatted texts, numbers
 * and durations on top of those lookups. Init fills the table and then picks the language, and the
 * public lookups call it first, so callers need no set-up. Each lookup falls back from the
 * language to English and then to the key or the name's own English, so a missing text never
 * fails. Reset empties the shared state, and the next lookup loads it again.
 */
#include "game/common/Helper.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/DisplayName.hpp"
#include "game/common/BuiltInStrings.hpp"
#include "game/common/Lang.hpp"
#include "game/records/PlayerSettings.hpp"

namespace game {
namespace {

using Json = nlohmann::json;

// Only an object of languages, each an object of texts, is a string table.
bool isTable(const Json& table) {
    if (!table.is_object()) return false;
    // An empty object passes too; lookups in it then end at their last fallback.
    return std::all_of(table.begin(), table.end(), [](const Json& texts) { return texts.is_object(); });
}

void logError(const std::string& text) {
    if (engine::Engine* e = engine::Engine::current()) e->log().error(text);
}

// The English the game was built with.
Json builtInEnglish() {
    // The false turns exceptions off: unreadable text gives a discarded value, which isTable
    // rejects, and the result stays an empty object.
    const Json all = Json::parse(BuiltInStrings::Table(), nullptr, false);
    Json table = Json::object();
    if (isTable(all) && all.contains(Language::ENGLISH))
        table[std::string(Language::ENGLISH)] = all[std::string(Language::ENGLISH)];
    return table;
}

Json loadTable() {
    engine::Engine* e = engine::Engine::current();
    std::string text;
    // Holds a message when the reading failed and nothing when it succeeded.
    const auto problem =
        e != nullptr ? e->assets().readText(Helper::kTable, text) : std::string("the game has no assets");
    if (problem) {
        logError("the string table " + std::string(Helper::kTable) + " cannot be read: " + *problem +
                 "; the game speaks English");
        return builtInEnglish();
    }
    Json table = Json::parse(text, nullptr, false);
    if (!isTable(table)) {
        logError("the string table " + std::string(Helper::kTable) +
                 " is not an object of languages and their texts; the game speaks English");
        return builtInEnglish();
    }
    return table;
}

}  // namespace

// The table must be in Node before SetLang runs, because Speaks looks the language up there.
void Helper::Init() {
    if (isCreated) return;
    Node = loadTable();
    SetLang();
    isCreated = true;
}

// Starts from the device's language, lets a spoken choice replace it and ends at English if the
// result is not spoken. Lang's "Error" is in no list, so it ends at English as well.
void Helper::SetLang() {
    lang = Lang::GetLanguage();
    engine::Engine* e = engine::Engine::current();
    // The command line's choice stands for its run; otherwise the player's choice beats the desktop's.
    if (e != nullptr && !e->languageAsked()) {
        const std::string chosen = PlayerSettings::Language(e->store());
        if (Speaks(chosen)) lang = chosen;
    }
    if (!Speaks(lang)) lang = Language::ENGLISH;
}

// Does not call Init: SetLang calls this while Init is still running and isCreated is still false,
// so that would recurse. Before the table is loaded it answers false.
bool Helper::Speaks(std::string_view language) {
    const bool listed = std::any_of(kSpoken.begin(), kSpoken.end(),
                                    [language](const Spoken& spoken) { return spoken.code == language; });
    // A language the table does not hold reads English, whatever the list says.
    return listed && Node.contains(std::string(language));
}

// A refused language leaves the current one as it was. The choice is not stored in the settings
// here.
bool Helper::Use(std::string_view language) {
    Init();
    if (!Speaks(language)) return false;
    lang = std::string(language);
    return true;
}

// The pointer leads into Node and holds only until the table is replaced. A value that is not a
// string counts as missing.
const Json* Helper::Find(std::string_view language, std::string_view key) {
    const auto texts = Node.find(std::string(language));
    if (texts == Node.end() || !texts->is_object()) return nullptr;
    const auto text = texts->find(std::string(key));
    return text != texts->end() && text->is_string() ? &*text : nullptr;
}

std::string Helper::GetText(std::string_view key) {
    // Must come before lang is passed on as a view, since SetLang assigns that string anew.
    Init();
    return GetText(lang, key);
}

std::string Helper::GetText(std::string_view language, std::string_view key) {
    Init();
    for (const std::string_view from : {language, Language::ENGLISH}) {
        if (const Json* text = Find(from, key)) return text->get<std::string>();
    }
    return std::string(key);
}

// Copies the text up to each place, then the value, and goes on behind the closing brace. In "a
// {x} b" open is 2, close is 4 and the copy resumes at 5. A place without a value keeps its
// braces, and an unclosed brace ends the search, so the rest is copied as it stands.
std::string Helper::Format(std::string_view key, std::initializer_list<Value> values) {
    const std::string text = GetText(key);
    std::string out;
    size_t from = 0;
    // One pass: a value that reads like a place ("{level}") is never filled in itself.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string_view name = std::string_view(text).substr(open + 1, close - open - 1);
        const auto value =
            std::find_if(values.begin(), values.end(), [name](const Value& v) { return v.name == name; });
        out.append(text, from, open - from);
        out += value != values.end() ? value->text : text.substr(open, close - open + 1);
        from = close + 1;
    }
    out.append(text, from);
    return out;
}

std::string Helper::Number(int64_t value) {
    const std::string separator = GetText("number_thousands");
    const std::string digits = std::to_string(value);
    const size_t first = digits.front() == '-' ? 1 : 0;
    std::string out = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits is left, but not before the first
        // digit: -1234567 gets one before the 2 and one before the 5, -123 gets none.
        if (i > first && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// From an hour up the seconds are dropped: 4800 gives 1 hour and 1200 / 60 = 20 minutes. 185 gives
// 3 minutes and "05" seconds. A negative value takes the seconds form.
std::string Helper::Duration(int64_t seconds) {
    const auto twoDigits = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (seconds >= 3600)
        return Format("time_hours_minutes",
                      {{"hours", Number(seconds / 3600)}, {"minutes", twoDigits(seconds % 3600 / 60)}});
    if (seconds >= 60)
        return Format("time_minutes_seconds",
                      {{"minutes", std::to_string(seconds / 60)}, {"seconds", twoDigits(seconds % 60)}});
    return Format("time_seconds", {{"seconds", std::to_string(seconds)}});
}

// The last resort is the English carried by the name, not its key; an empty name goes straight
// there.
std::string Helper::GetText(const DisplayText& name) {
    Init();
    if (!name.empty()) {
        for (const std::string_view from : {std::string_view(lang), Language::ENGLISH}) {
            if (const Json* text = Find(from, name.key)) return text->get<std::string>();
        }
    }
    return std::string(name.english);
}

std::string Helper::NameOf(std::string_view name) {
    return GetText(DisplayName::Of(name));
}

std::string Helper::GoodOf(std::string_view name) {
    return GetText(DisplayName::OfGood(name));
}

// The reference is to lang itself, so it follows a later Use or Reset.
const std::string& Helper::Current() {
    Init();
    return lang;
}

void Helper::Reset() {
    Node = Json();
    lang = Language::ENGLISH;
    isCreated = false;
}

}  // namespace game
