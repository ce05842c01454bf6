#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Whether the bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong form,
// no surrogate and nothing past U+10FFFF.
[[nodiscard]] bool validUtf8(std::string_view text);

// A text as a log line quotes it: in double quotes, cut after `most` bytes at a character's end; a
// text that is not UTF-8 is not quoted.
[[nodiscard]] std::string quotedExcerpt(std::string_view text, size_t most = 40);

}  // namespace engine
