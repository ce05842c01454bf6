#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/catalogue/DisplayText.hpp"
#include "game/common/Language.hpp"

namespace game {

// The text service: texts by key, in the device's language, from the string table in the assets
// ("cod_strings.json": language codes, each mapping keys to texts). The table loads at the first
// lookup. A language the table lacks reads English; a key a language lacks reads its English text,
// then the key itself. A table that cannot be read is logged, and the English built into the game
// stands in.
class Helper {
  public:
    static inline nlohmann::json Node;
    static inline std::string lang{Language::ENGLISH};
    static inline bool isCreated = false;

    static constexpr std::string_view kTable = "cod_strings.json";
    // The languages the game speaks besides English.
    static constexpr std::array<std::string_view, 6> kSpoken{Language::VIET_NAM,   Language::KOREAN,
                                                             Language::RUSSIAN,    Language::GERMAN,
                                                             Language::INDONESIAN, Language::ARABIC};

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
    // A new run of the game picks its table and its language again.
    static void Reset();

  private:
    [[nodiscard]] static const nlohmann::json* Find(std::string_view language, std::string_view key);
};

}  // namespace game
