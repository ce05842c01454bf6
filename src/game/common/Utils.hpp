#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Small shared services of the game's components.
class Utils {
  public:
    // Every sprite stored under the resource path, and the sprite stored under it ("" when none).
    [[nodiscard]] static std::vector<std::string> LoadListSprite(std::string_view path);
    [[nodiscard]] static std::string LoadSprite(std::string_view path);
    // A whole number from min to max, both included, from the game's random source.
    [[nodiscard]] static int32_t Random(int32_t min, int32_t max);
    // A real number in [min, max), from the same source.
    [[nodiscard]] static float Random(float min, float max);
    [[nodiscard]] static bool IsInt(std::string_view text);
    [[nodiscard]] static int32_t GetInt(std::string_view text);
    [[nodiscard]] static bool IsFloat(std::string_view text);
    [[nodiscard]] static float GetFloat(std::string_view text);
    [[nodiscard]] static bool IsDouble(std::string_view text);
    [[nodiscard]] static double GetDouble(std::string_view text);
    // "true" or "false" in any letter case; false for anything else.
    [[nodiscard]] static bool IsBool(std::string_view text);
    static void Parent(engine::GameObject* parent, engine::GameObject* child);
    // A copy of the template at the world point (x, y, 0), not turned.
    static engine::GameObject* CreateObjectFromTemplate(std::string_view templatePath, float x, float y);
    [[nodiscard]] static float ResizeWidth(float width);
    [[nodiscard]] static float ResizeHeight(float height);
    [[nodiscard]] static bool IsValidEmail(const std::string& text);
    // Whether the network reaches the configured web page; false where there is no desktop (headless).
    [[nodiscard]] static bool IsConnection();

    // The text of a flag as the saves write it.
    [[nodiscard]] static const char* FlagText(bool flag) { return flag ? "True" : "False"; }
    // A gain as the figures show it: "+12".
    [[nodiscard]] static std::string Gain(int64_t amount);
};

}  // namespace game
