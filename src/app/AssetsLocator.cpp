/*
 * Picks the assets folder by trying two places around the running program, then falls back to a
 * path it does not check.
 */
#include "app/AssetsLocator.hpp"

#include <system_error>

namespace app {

std::filesystem::path AssetsLocator::find() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
    // When the program's own path cannot be read, the current folder stands in for its folder.
    const std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : program.parent_path();
    const std::filesystem::path installed = (dir / TILLHAVEN_ASSETS_FROM_PROGRAM).lexically_normal();
    for (const std::filesystem::path& candidate : {dir / "assets", installed}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
#ifdef TILLHAVEN_SOURCE_ASSETS
    return TILLHAVEN_SOURCE_ASSETS;
#else
    return installed;
#endif
}

}  // namespace app
