/*
 * Notes which folders are missing before creating them, since afterwards they could not be told
 * from older ones, so that undo() can remove just those.
 */
#include "app/MadeFolder.hpp"

#include <system_error>

#include "app/DataFolder.hpp"

namespace app {

std::optional<std::string> MadeFolder::make(const std::filesystem::path& folder) {
    made_.clear();
    std::error_code ec;
    std::filesystem::path deepest = std::filesystem::absolute(folder, ec).lexically_normal();
    if (deepest.filename().empty()) deepest = deepest.parent_path();  // "farm/" is "farm"
    // For /a/b/c with only /a present this lists /a/b/c, then /a/b: deepest first, the order in
    // which undo() can empty them.
    for (std::filesystem::path p = deepest; !p.empty() && !std::filesystem::exists(p, ec);
         p = p.parent_path()) {
        made_.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (auto problem = DataFolder::ensure(folder)) {
        undo();
        return problem;
    }
    return std::nullopt;
}

void MadeFolder::undo() {
    std::error_code ec;
    // remove() takes a folder away only when it is empty.
    for (const std::filesystem::path& p : made_) {
        if (!std::filesystem::remove(p, ec)) break;
    }
    made_.clear();
}

}  // namespace app
