#include "app/AssetsLocator.hpp"

#include <system_error>

namespace app {

std::filesystem::path AssetsLocator::find() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : program.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / "assets", dir / ".." / "share" / "tillhaven" / "assets"}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return TILLHAVEN_SOURCE_ASSETS;
}

}  // namespace app
