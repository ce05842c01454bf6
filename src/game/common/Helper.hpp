#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/catalogue/DisplayText.hpp"
#include "game/common/Language.hpp"

namespace game {

// The text service: texts by key, from the string table in the assets ("cod_strings.json": language
// codes, each mapping keys to texts), in the language asked for on the command line, else the one the
// player chose in the settings, else the device's. The table loads at the first lookup. A language
// the table lacks reads English; a key a language lacks reads its English text, then the key itself.
// A table that cannot be read is logged, and the English built into the game stands in.
class Helper {
  public:
    static inline nlohmann::json Node;
    static inline std::string lang{Language::ENGLISH};
    static inline bool isCreated = false;

    static constexpr std::string_view kTable = "cod_strings.json";
    // The languages the game speaks, each with its name as its speakers write it.
    struct Spoken {
        std::string_view code;
        std::string_view name;
    };
    static constexpr std::array<Spoken, 7> kSpoken{{
        {Language::ENGLISH, "English"},
        {Language::VIET_NAM, "Tiếng Việt"},
        {Language::KOREAN, "한국어"},
        {Language::RUSSIAN, "Русский"},
        {Language::GERMAN, "Deutsch"},
        {Language::INDONESIAN, "Bahasa Indonesia"},
        {Language::ARABIC, "العربية"},
    }};

    // Loads the table and picks the language, once.
    static void Init();
    static void SetLang();
    [[nodiscard]] static std::string GetText(std::string_view key);
    [[nodiscard]] static std::string GetText(std::string_view language, std::string_view key);
    // A value of a text: its place in the text ("level" for "{level}") and what stands there.
    struct Value {
        std::string_view name;
        std::string text;
    };
    // The text of `key` with each value in its place: "Unlocks at level {level}" with {"level", "7"}
    // reads "Unlocks at level 7", whatever the language puts around it.
    [[nodiscard]] static std::string Format(std::string_view key, std::initializer_list<Value> values);
    // A whole number as the language writes it: its digits in groups of three parted by the language's
    // separator, the text of "number_thousands" (English parts none: "12000"; German "12.000").
    [[nodiscard]] static std::string Number(int64_t value);
    // A count-down as the language writes it: "45 s", "3 min 05 s", "1 h 20 min" in English.
    [[nodiscard]] static std::string Duration(int64_t seconds);
    // A name as the player reads it: its key's text in the language, else its English.
    [[nodiscard]] static std::string GetText(const DisplayText& name);
    // A farm object's kind or an item, and an item or a kind, as DisplayName reads them.
    [[nodiscard]] static std::string NameOf(std::string_view name);
    [[nodiscard]] static std::string GoodOf(std::string_view name);
    // The language in use (the table loaded first).
    [[nodiscard]] static const std::string& Current();
    // Speaks that language from now on, if the game speaks it (false otherwise).
    static bool Use(std::string_view language);
    [[nodiscard]] static bool Speaks(std::string_view language);
    // A new run of the game picks its table and its language again.
    static void Reset();

  private:
    [[nodiscard]] static const nlohmann::json* Find(std::string_view language, std::string_view key);
};

}  // namespace game
