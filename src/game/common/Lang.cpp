/*
 * Reads the language code from the running engine and translates it to three letters through a
 * fixed table. The table's keys are the constants of Language, so a code is found only in exactly
 * the spelling used there. Both lookups answer with the same error word instead of failing.
 */
#include "game/common/Lang.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/Engine.hpp"
#include "game/common/Language.hpp"

namespace game {
namespace {

using L = Language;

// The three-letter codes of the game's languages (ISO 639-2, as phones report them).
constexpr std::array<std::pair<std::string_view, std::string_view>, 37> kIso3{{
    {L::ENGLISH, "eng"},   {L::VIET_NAM, "vie"},   {L::GERMAN, "deu"},    {L::CHINESE, "zho"},
    {L::CZECH, "ces"},     {L::DUTCH, "nld"},      {L::FRENCH, "fra"},    {L::ITALIAN, "ita"},
    {L::JAPANSE, "jpn"},   {L::KOREAN, "kor"},     {L::POLISH, "pol"},    {L::RUSSIAN, "rus"},
    {L::SPANISH, "spa"},   {L::ARABIC, "ara"},     {L::BULGARIAN, "bul"}, {L::CATALAN, "cat"},
    {L::CROATIAN, "hrv"},  {L::DANISH, "dan"},     {L::FINNISH, "fin"},   {L::GREEK, "ell"},
    {L::HEBREW, "heb"},    {L::HINDI, "hin"},      {L::HUNGARIAN, "hun"}, {L::INDONESIAN, "ind"},
    {L::LATVIAN, "lav"},   {L::LITHUANIAN, "lit"}, {L::NORWEGIAN, "nob"}, {L::PORTUGUESE, "por"},
    {L::ROMANIAN, "ron"},  {L::SERBIAN, "srp"},    {L::SLOVAK, "slk"},    {L::SLOVENIAN, "slv"},
    {L::SWEDISH, "swe"},   {L::TAGALOG, "tgl"},    {L::THAI, "tha"},      {L::TUSKISH, "tur"},
    {L::UKRAINIAN, "ukr"},
}};

// Also matches no key of kIso3, so GetISO3Language needs no separate check for a failed
// GetLanguage.
constexpr const char* kError = "Error";

}  // namespace

std::string Lang::GetLanguage() {
    const engine::Engine* e = engine::Engine::current();
    // No engine and an engine without a language count the same.
    if (e == nullptr || e->language().empty()) return kError;
    return e->language();
}

std::string Lang::GetISO3Language() {
    const std::string code = GetLanguage();
    // A linear search by the two-letter code: "vi" gives "vie", and a code outside the table falls
    // through to the error word.
    for (const auto& [two, three] : kIso3) {
        if (two == code) return std::string(three);
    }
    return kError;
}

}  // namespace game
