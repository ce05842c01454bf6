#include "game/popups/UiPlant.hpp"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"

namespace game {

std::span<const UiPlant::Field> UiPlant::Fields() {
    using U = UiPlant;
    static const std::array<Field, 22> fields{{
        {&U::corn, "Corn"},
        {&U::suggar, "Sugarcane"},
        {&U::carrot, "Carrot"},
        {&U::soybean, "Soybean"},
        {&U::oaihuong, "Lavender"},
        {&U::feedCow, "Cow Feed"},
        {&U::feedPig, "Pig Feed"},
        {&U::feedFish, "Fish Feed"},
        {&U::feedRabbit, "Rabbit Feed"},
        {&U::feedSheep, "Sheep Feed"},
        {&U::feedGoat, "Goat Feed"},
        {&U::whiteSugar, "White Sugar"},
        {&U::brownSugar, "Brown Sugar"},
        {&U::cheese, "Cheese"},
        {&U::butter, "Butter"},
        {&U::beanie, "Beanie"},
        {&U::sweather, "Sweater"},
        {&U::wafers, "Wafers"},
        {&U::biscuit, "Biscuit"},
        {&U::cake2, "Cake 2"},
        {&U::cake3, "Cake 3"},
        {&U::popcorn2, "Popcorn 2"},
    }};
    return fields;
}

const std::vector<UiPlant::Unlock>& UiPlant::Unlocks() {
    static const std::vector<Unlock> unlocks = [] {
        std::vector<Unlock> all;
        for (const CropKind& c : CropKinds::All()) {
            if (c.menuUnlockLevel > 0) all.push_back({c.name, c.menuUnlockLevel});
        }
        for (const Recipe& r : MachineKinds::Recipes()) {
            if (r.unlockLevel > 0) all.push_back({r.product, r.unlockLevel});
        }
        return all;
    }();
    return unlocks;
}

void UiPlant::Hold(std::string_view item, engine::GameObject& entry) {
    const auto& unlocks = Unlocks();
    const auto it =
        std::find_if(unlocks.begin(), unlocks.end(), [item](const Unlock& u) { return u.item == item; });
    if (it == unlocks.end()) return;
    locked.push_back({entry, it->level});
    for (const Field& f : Fields()) {
        if (f.item == item) this->*f.entry = entry;
    }
}

void UiPlant::ShowItem(int32_t level) {
    for (const Locked& l : locked) {
        engine::GameObject* entry = l.entry.get();
        if (entry != nullptr && level >= l.level) entry->setActive(true);
    }
}

}  // namespace game
