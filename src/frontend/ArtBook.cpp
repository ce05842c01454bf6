/*
 * Keeps pictures by name, with a second map recording which names are aliases and of what. An
 * alias holds its own copy of the entry, so find() needs no detour, while original() uses the
 * second map. Registering a name again replaces its picture.
 */
#include "frontend/ArtBook.hpp"

#include "frontend/Sketch.hpp"

namespace frontend {

// The name stops being an alias once it has a picture of its own. The erase must come before the
// name is moved from.
void ArtBook::contain(std::string name, double aspect, ArtEntry::Paint paint) {
    aliases_.erase(name);
    entries_[std::move(name)] = ArtEntry{ArtEntry::Fit::Contain, aspect, std::move(paint)};
}

void ArtBook::stretch(std::string name, ArtEntry::Paint paint) {
    aliases_.erase(name);
    entries_[std::move(name)] = ArtEntry{ArtEntry::Fit::Stretch, 1.0, std::move(paint)};
}

void ArtBook::alias(std::string name, std::string_view existing) {
    // An unknown target adds nothing, so the target must be registered first. Resolving through
    // original() keeps chains flat: with b an alias of a, aliasing c to b records a.
    if (const ArtEntry* e = find(existing)) {
        const ArtEntry copy = *e;
        aliases_[name] = std::string(original(existing));
        entries_[std::move(name)] = copy;
    }
}

std::string_view ArtBook::original(std::string_view name) const {
    const auto it = aliases_.find(name);
    return it != aliases_.end() ? std::string_view(it->second) : name;
}

const ArtEntry* ArtBook::find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it != entries_.end() ? &it->second : nullptr;
}

void ArtBook::paintInside(const Sketch& sketch, std::string_view name, double cx, double cy,
                          double size) const {
    const ArtEntry* e = find(name);
    if (e == nullptr || e->fit != ArtEntry::Fit::Contain) return;
    sketch.isolated([&] {
        cairo_t* cr = sketch.cr();
        const double k = size / 100.0;
        // Puts the picture's middle on (cx, cy): for aspect 1 and size 28 at (80, 20), k is 0.28
        // and the corner lands at (66, 6).
        cairo_translate(cr, cx - 50.0 * e->aspect * k, cy - 50.0 * k);
        cairo_scale(cr, k, k);
        e->paint(Sketch(cr, 100.0 * e->aspect, 100.0, sketch.line(), sketch));
    });
}

std::vector<std::string> ArtBook::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        out.push_back(name);
    return out;
}

}  // namespace frontend
