#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Numbers as the XML documents write them: decimal, with a "." whatever the locale, and read back to
// the same value. A text that is not such a number, whole, reads as nothing.
class XmlText {
  public:
    [[nodiscard]] static std::string Int(int32_t value);
    // The shortest text that reads back to the same float.
    [[nodiscard]] static std::string Float(float value);
    // Blanks around the number are allowed.
    [[nodiscard]] static std::optional<int32_t> ParseInt(std::string_view text);
    // Only a finite number.
    [[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    // A value as a log line quotes it: trimmed, in double quotes and cut after 40 bytes.
    [[nodiscard]] static std::string Quoted(std::string_view text);
};

}  // namespace game
