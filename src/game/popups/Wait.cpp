/*
 * Fills the queue slots with icons and buys further slots for a machine. ChangedReceive stores the
 * machine shown and picks an icon name for each slot, which ChangedSpriteItem looks up in
 * spriteItem. ShowBuyO then pins that machine in gBuyO, and BuyO uses the pin once it is called.
 */
#include "game/popups/Wait.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/farm/FarmItems.hpp"
#include "game/farm/Machines.hpp"

namespace game {

const std::vector<std::string_view>& Wait::IconNames() {
    // Built once, on the first call. Products and crops come as item ids and are turned into
    // names; the other kinds are names already.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all{"them", "Empty"};
        for (const auto items : {FarmItems::Products(), FarmItems::Crops()}) {
            for (ItemId item : items)
                all.push_back(ItemKinds::NameOf(item));
        }
        for (const auto kinds : {FarmItems::Machines(), FarmItems::Animals(), FarmItems::FruitTrees()})
            all.insert(all.end(), kinds.begin(), kinds.end());
        return all;
    }();
    return names;
}

std::map<std::string, std::string, std::less<>> Wait::Icons() {
    std::map<std::string, std::string, std::less<>> icons;
    for (std::string_view name : IconNames())
        icons.emplace(std::string(name), FarmItems::Icon(name));
    return icons;
}

void Wait::ChangedReceive(engine::GameObject* go, const ActionPanel::Queue& process, int32_t container) {
    gMayMoc = go;
    nContainer = "Wait" + std::to_string(container);
    for (size_t i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<int32_t>(i);
        // A queued item wins over both placeholders. With container 3 and only slot 0 filled, slot
        // 1 shows "Empty", slot 2 "them", and the buttons of slots 3 and 4 are hidden.
        const std::string_view icon = process[i]              ? ItemKinds::NameOf(*process[i])
                                      : slot == container - 1 ? std::string_view("them")
                                                              : std::string_view("Empty");
        ChangedSpriteItem(spriteWait[i].get(), icon);
        if (engine::GameObject* button = buttonWait[i].get()) button->setActive(slot < container);
    }
}

void Wait::ChangedSpriteItem(engine::Image* image, std::string_view nameSprite) const {
    if (image == nullptr) return;
    const auto it = spriteItem.find(nameSprite);
    if (it != spriteItem.end()) image->sprite = it->second;
}

void Wait::ShowBuyO() {
    BaseScene* scene = BaseScene::Instance();
    if (scene == nullptr || !gMayMoc) return;
    gBuyO = gMayMoc;
    scene->ShowBoardMuaOWait();
}

void Wait::BuyO() {
    engine::GameObject* machine = gBuyO ? gBuyO.get() : gMayMoc.get();
    // The pin serves one purchase. Without one, the machine currently shown is used.
    gBuyO.reset();
    Machines* target = machine != nullptr ? machine->getComponent<Machines>() : nullptr;
    if (target != nullptr) target->ChangedOStart();
}

std::string_view Wait::IconName(const engine::Image* image) const {
    if (image == nullptr) return {};
    // Names sharing a picture cannot be told apart: the first in key order is returned. The view
    // points into the map's key, so it lasts only as long as that entry.
    for (const auto& [name, sprite] : spriteItem) {
        if (sprite == image->sprite) return name;
    }
    return {};
}

}  // namespace game
