/*
 * Turns a truck's load into its record text and back. Parsing is all or nothing: one faulty part
 * makes the whole load empty, and Reads uses that to judge a stored text.
 */
#include "game/orders/TruckLoad.hpp"

#include <charconv>

#include "game/orders/OrderGoods.hpp"

namespace game {
namespace {

constexpr char kBetween = ';';
constexpr char kCount = ':';

}  // namespace

std::string TruckLoad::Text(const std::vector<Goods>& goods) {
    std::string text;
    for (const Goods& g : goods) {
        if (g.item.empty() || g.count <= 0) continue;
        if (!text.empty()) text += kBetween;
        text += g.item + kCount + std::to_string(g.count);
    }
    return text;
}

std::vector<TruckLoad::Goods> TruckLoad::Parse(std::string_view text) {
    std::vector<Goods> goods;
    while (!text.empty()) {
        const size_t end = text.find(kBetween);
        const std::string_view part = text.substr(0, end);
        const size_t colon = part.rfind(kCount);
        if (colon == std::string_view::npos) return {};
        const std::string_view item = part.substr(0, colon);
        const std::string_view number = part.substr(colon + 1);
        int32_t count = 0;
        const auto [at, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
        // The number must be used up to its end: "10x" stops at the x and is refused.
        if (ec != std::errc() || at != number.data() + number.size() || count < 1 || count > kMostUnits ||
            OrderGoods::Find(item) == nullptr)
            return {};
        goods.push_back({std::string(item), count});
        if (end == std::string_view::npos) break;
        // In "Wheat:10;Egg:3" the separator is at 8, so nine characters go and "Egg:3" is left.
        text.remove_prefix(end + 1);
        // A separator at the very end would otherwise just end the loop and pass.
        if (text.empty()) return {};
    }
    return goods;
}

bool TruckLoad::Reads(std::string_view text) {
    // Parse answers an empty text and a faulty one alike, so the empty load is told apart first.
    return text.empty() || !Parse(text).empty();
}

}  // namespace game
