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
    // Another name for a picture already in the book (an icon that is the world sprite, small).
    void alias(std::string name, std::string_view existing);

    [[nodiscard]] const ArtEntry* find(std::string_view name) const;
    // The name whose picture `name` shows: the one it is another name for, or itself.
    [[nodiscard]] std::string_view original(std::string_view name) const;
    // Paints a contained picture of the book inside other art, centred at (cx, cy), `size` tall.
    void paintInside(const Sketch& sketch, std::string_view name, double cx, double cy, double size) const;
    [[nodiscard]] std::vector<std::string> names() const;

  private:
    std::map<std::string, ArtEntry, std::less<>> entries_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

}  // namespace frontend
