/*
 * Gathers small helpers over the running engine (sprites, random numbers, templates, screen size,
 * connection) and over plain text (parsing, checks, formatting). The number methods come in pairs
 * over one shared parser: the Is method tells whether the text parses, the Get method gives the
 * value or zero. A zero from a Get method can thus mean a real zero or unreadable text, and only
 * the Is method tells them apart.
 */
#include "game/common/Utils.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

#include "engine/Engine.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/SpriteSheets.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Desktop.hpp"
#include "engine/services/Random.hpp"

namespace game {
namespace {

// Returns a view into the caller's text, not a copy. The casts are needed because isspace is
// undefined for negative char values.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0)
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0)
        s.remove_suffix(1);
    return s;
}

// Accepts a text only if the number fills it after trimming: " +42 " gives 42, "12a" fails because
// parsing stops before the end, and a value too large for T fails by its error code. The plus is
// removed first because from_chars does not take one.
template <class T>
bool parseWhole(std::string_view text, T& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// Works like parseWhole, but from_chars also reads "inf" and "nan", which the last test turns
// away.
template <class T>
bool parseReal(std::string_view text, T& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// Needs a running engine; IsConnection, which can answer without one, fetches the pointer itself.
engine::Engine& current() {
    return *engine::Engine::current();
}

}  // namespace

std::vector<std::string> Utils::LoadListSprite(std::string_view path) {
    std::vector<std::string> sprites;
    for (const auto& entry : current().sprites().sprites(path))
        sprites.push_back(entry.sprite);
    return sprites;
}

std::string Utils::LoadSprite(std::string_view path) {
    const auto& entries = current().sprites().sprites(path);
    // A path with no sprites gives an empty string.
    return entries.empty() ? std::string() : entries.front().sprite;
}

int32_t Utils::Random(int32_t min, int32_t max) {
    return current().random().range(min, max);
}

float Utils::Random(float min, float max) {
    return current().random().range(min, max);
}

bool Utils::IsInt(std::string_view text) {
    int32_t v = 0;
    return parseWhole(text, v);
}

int32_t Utils::GetInt(std::string_view text) {
    int32_t v = 0;
    return parseWhole(text, v) ? v : 0;
}

bool Utils::IsFloat(std::string_view text) {
    float v = 0;
    return parseReal(text, v);
}

float Utils::GetFloat(std::string_view text) {
    float v = 0;
    return parseReal(text, v) ? v : 0.0F;
}

bool Utils::IsDouble(std::string_view text) {
    double v = 0;
    return parseReal(text, v);
}

double Utils::GetDouble(std::string_view text) {
    double v = 0;
    return parseReal(text, v) ? v : 0.0;
}

// Tells whether the text says true, in upper or lower case and with spaces around it; "false" and
// everything else give false.
bool Utils::IsBool(std::string_view text) {
    text = trim(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

void Utils::Parent(engine::GameObject* parent, engine::GameObject* child) {
    if (child != nullptr) child->setParent(parent);
}

// Places the copy at depth 0 and clears its rotation, whatever the template had. Null is passed on
// when no copy was made.
engine::GameObject* Utils::CreateObjectFromTemplate(std::string_view templatePath, float x, float y) {
    engine::GameObject* copy = current().templates().instantiate(templatePath, engine::Vec3{x, y, 0});
    if (copy != nullptr) copy->transform().setRotation(0);
    return copy;
}

// Scales from a layout 800 wide: on a screen 1600 wide, 100 becomes 200. Height scales separately
// from 480, so proportions change with the screen's shape.
float Utils::ResizeWidth(float width) {
    return static_cast<float>(current().screen().width()) / 800.0F * width;
}

float Utils::ResizeHeight(float height) {
    return static_cast<float>(current().screen().height()) / 480.0F * height;
}

bool Utils::IsValidEmail(const std::string& text) {
    // Static, so the pattern is compiled once, at the first call. After the @ it takes a dotted
    // name ending in two to four letters, or four dotted groups of one to three digits.
    static const std::regex pattern(
        R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)");
    return std::regex_match(text, pattern);
}

bool Utils::IsConnection() {
    engine::Engine* e = engine::Engine::current();
    engine::Desktop* desktop = e != nullptr ? e->desktop() : nullptr;
    return desktop != nullptr && desktop->connected();
}

std::string Utils::Gain(int64_t amount) {
    // Appended rather than written "+" + std::to_string(amount): GCC 12 warns of an overlap that
    // cannot happen in the inlined insert of that form (-Wrestrict, GCC bug 105329).
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

}  // namespace game
