/*
 * Holds the two-letter codes that the rest of the text code compares as plain strings. Lang pairs
 * each of them with a three-letter code, while Helper lists only some as spoken and uses those
 * codes as keys into the string table. A code here therefore does not make its language available:
 * French has a constant but no entry in Helper's list. Changing a value changes which locale and
 * which part of the table it matches.
 */
#pragma once

#include <string_view>

namespace game {

// The language codes, as a phone's locale reports them.
struct Language {
    static constexpr std::string_view ENGLISH = "en";
    static constexpr std::string_view VIET_NAM = "vi";
    static constexpr std::string_view GERMAN = "de";
    static constexpr std::string_view CHINESE = "zh";
    static constexpr std::string_view CZECH = "cs";
    static constexpr std::string_view DUTCH = "nl";
    static constexpr std::string_view FRENCH = "fr";
    static constexpr std::string_view ITALIAN = "it";
    static constexpr std::string_view JAPANSE = "ja";
    static constexpr std::string_view KOREAN = "ko";
    static constexpr std::string_view POLISH = "pl";
    static constexpr std::string_view RUSSIAN = "ru";
    static constexpr std::string_view SPANISH = "es";
    static constexpr std::string_view ARABIC = "ar";
    static constexpr std::string_view BULGARIAN = "bg";
    static constexpr std::string_view CATALAN = "ca";
    static constexpr std::string_view CROATIAN = "hr";
    static constexpr std::string_view DANISH = "da";
    static constexpr std::string_view FINNISH = "fi";
    static constexpr std::string_view GREEK = "el";
    // The older code for Hebrew, whose present ISO 639-1 code is "he"; comparisons are exact, so
    // the two do not match each other.
    static constexpr std::string_view HEBREW = "iw";
    static constexpr std::string_view HINDI = "hi";
    static constexpr std::string_view HUNGARIAN = "hu";
    // The older code for Indonesian, now "id" in ISO 639-1. The string table must use this
    // spelling for its Indonesian texts.
    static constexpr std::string_view INDONESIAN = "in";
    static constexpr std::string_view LATVIAN = "lv";
    static constexpr std::string_view LITHUANIAN = "lt";
    static constexpr std::string_view NORWEGIAN = "nb";
    static constexpr std::string_view PORTUGUESE = "pt";
    static constexpr std::string_view ROMANIAN = "ro";
    static constexpr std::string_view SERBIAN = "sr";
    static constexpr std::string_view SLOVAK = "sk";
    static constexpr std::string_view SLOVENIAN = "sl";
    static constexpr std::string_view SWEDISH = "sv";
    static constexpr std::string_view TAGALOG = "tl";
    static constexpr std::string_view THAI = "th";
    static constexpr std::string_view TUSKISH = "tr";
    static constexpr std::string_view UKRAINIAN = "uk";
};

}  // namespace game
