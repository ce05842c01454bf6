/*
 * Draws a machine's waiting slots. ChangedReceive chooses an icon name for each slot and shows or
 * hides its button, and ChangedSpriteItem looks the picture up by that name in spriteItem. Icons
 * pairs the fixed list of names with what FarmItems gives for each.
 */
#include "game/farm/Wait.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/farm/FarmItems.hpp"

namespace game {

// The strings are lookup keys, so their spelling has to stay as it is, odd ones included. "them"
// and "Empty" are the two that ChangedReceive falls back on.
const std::array<std::string_view, 51>& Wait::IconNames() {
    static constexpr std::array<std::string_view, 51> kNames{
        "them",       "Empty",     "Chicken Feed", "Cow Feed",    "Pig Feed",    "Goat Feed",    "Rabbit Feed",
        "Sheep Feed", "Fish Feed", "Molasses",     "White Sugar", "Brown Sugar", "Cream",        "Cheese",
        "Butter",     "Smack",     "Sweater",      "Beanie",      "Bread",       "Wafers",       "Biscuit",
        "Cake 1",     "Cake 2",    "Cake 3",       "Popcorn 1",   "Popcorn 2",   "Wheat",        "Corn",
        "Sugarcane",  "Soybean",   "Carrot",       "Lavender",    "FeedMill",    "Bakery",       "DailyMaker",
        "SugarMill",  "PieMaker",  "PopcornCart",  "Loom",        "Chicken",     "Cow",          "Pig",
        "Fish",       "Goat",      "Rabbit",       "Sheep",       "AppleTree",   "RaspbenyTree", "BlacbenyTree",
        "CocoaTree",  "CoffeeTree"};
    return kNames;
}

std::map<std::string, std::string, std::less<>> Wait::Icons() {
    std::map<std::string, std::string, std::less<>> icons;
    for (std::string_view name : IconNames()) {
        // The array's size is fixed, so a name taken out without lowering the 51 would leave an
        // empty view at the end; it is skipped here.
        if (!name.empty()) icons.emplace(std::string(name), FarmItems::Icon(name));
    }
    return icons;
}

void Wait::ChangedReceive(engine::GameObject* go, const std::array<std::string, kSlots>& process, int32_t container) {
    gMayMoc = go;
    nContainer = "Wait" + std::to_string(container);
    for (size_t i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<int32_t>(i);
        // A product in the slot wins; otherwise the last open slot gets "them" and the others
        // "Empty". With container 3 and only "Bread" in slot 0, the slots read Bread, Empty, them,
        // and any later ones are Empty with their buttons hidden.
        const std::string_view icon = !process[i].empty()     ? std::string_view(process[i])
                                      : slot == container - 1 ? std::string_view("them")
                                                              : std::string_view("Empty");
        ChangedSpriteItem(spriteWait[i].get(), icon);
        if (engine::GameObject* button = buttonWait[i].get()) button->setActive(slot < container);
    }
}

void Wait::ChangedSpriteItem(engine::Image* image, std::string_view nameSprite) const {
    if (image == nullptr) return;
    const auto it = spriteItem.find(nameSprite);
    // An unknown name leaves the picture the slot had before.
    if (it != spriteItem.end()) image->sprite = it->second;
}

void Wait::BuyO() {
    // The machines raise their own slot count; until one is shown there is nothing to raise.
}

}  // namespace game
