/*
 * Accepts a link by its length, its lowercase scheme, a character after the scheme that is not a
 * slash, and the absence of spaces and ASCII control characters.
 */
#include "engine/services/Desktop.hpp"

namespace engine {

bool Desktop::isWebLink(std::string_view url) {
    if (url.size() > kMaxLinkLength) return false;
    constexpr std::string_view http = "http://";
    constexpr std::string_view https = "https://";
    const size_t scheme = url.starts_with(https) ? https.size() : url.starts_with(http) ? http.size() : 0;
    // A host must follow the scheme.
    if (scheme == 0 || url.size() == scheme || url[scheme] == '/') return false;
    for (const char c : url) {
        // Unsigned, so bytes from 0x80 up do not compare as negative and get refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
