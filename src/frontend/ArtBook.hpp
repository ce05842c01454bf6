#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class Sketch;

// How a picture is painted: by the art family that owns its name.
struct ArtEntry {
    using Paint = std::function<void(const Sketch&)>;
    enum class Fit {
        // Painted in a design box 100 units tall and `aspect` wide, and shown whole in its item's box.
        Contain,
        // Painted to the pixel size of its box, whatever the shape (grounds, panels, buttons, bars).
        Stretch,
    };
    Fit fit = Fit::Contain;
    double aspect = 1.0;
    Paint paint;
};

// Every sprite name the art families know, and how to paint each.
class ArtBook {
public:
    void contain(std::string name, double aspect, ArtEntry::Paint paint);
    void stretch(std::string name, ArtEntry::Paint paint);

    [[nodiscard]] const ArtEntry* find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

private:
    std::map<std::string, ArtEntry, std::less<>> entries_;
};

}  // namespace frontend
