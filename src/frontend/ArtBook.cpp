#include "frontend/ArtBook.hpp"

namespace frontend {

void ArtBook::contain(std::string name, double aspect, ArtEntry::Paint paint) {
    entries_[std::move(name)] = ArtEntry{ArtEntry::Fit::Contain, aspect, std::move(paint)};
}

void ArtBook::stretch(std::string name, ArtEntry::Paint paint) {
    entries_[std::move(name)] = ArtEntry{ArtEntry::Fit::Stretch, 1.0, std::move(paint)};
}

const ArtEntry* ArtBook::find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it != entries_.end() ? &it->second : nullptr;
}

std::vector<std::string> ArtBook::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace frontend
