#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/services/Saturating.hpp"
#include "game/catalogue/ItemKinds.hpp"

namespace game {

// One counter of a store (the barn or the silo): its field, the item it holds ("" for none), its save
// key ("" when it is not saved), whether it counts towards the store's fill, its element in the XML
// data document when that is not its save key, and the item's id. A counter of an item takes all of
// that from the item's row (`Of`).
template <class Store>
struct StoreCounter {
    std::string_view field;
    std::string_view item;
    std::string_view saveKey;
    int32_t Store::*member;
    bool inFill;
    std::string_view xmlElement = {};
    std::optional<ItemId> id = {};

    [[nodiscard]] static StoreCounter Of(ItemId id, int32_t Store::*member) {
        const ItemKind& i = ItemKinds::Of(id);
        return {i.counter, i.name, i.saveKey, member, i.inFill, i.xmlElement, id};
    }

    [[nodiscard]] std::string_view XmlElement() const { return xmlElement.empty() ? saveKey : xmlElement; }

    // The counter of an item name, or nullptr when the store does not hold that item.
    template <size_t N>
    [[nodiscard]] static int32_t* Find(Store& store, const std::array<StoreCounter, N>& all,
                                       std::string_view item) {
        if (item.empty()) return nullptr;
        for (const StoreCounter& c : all) {
            if (c.item == item) return &(store.*c.member);
        }
        return nullptr;
    }

    // The counter of an item, or nullptr when the store does not hold it.
    template <size_t N>
    [[nodiscard]] static int32_t* Find(Store& store, const std::array<StoreCounter, N>& all, ItemId id) {
        for (const StoreCounter& c : all) {
            if (c.id == id) return &(store.*c.member);
        }
        return nullptr;
    }

    // The counter of a field name ("numberLuaMi"), or nullptr.
    template <size_t N>
    [[nodiscard]] static const int32_t* OfField(const Store& store, const std::array<StoreCounter, N>& all,
                                                std::string_view field) {
        for (const StoreCounter& c : all) {
            if (c.field == field) return &(store.*c.member);
        }
        return nullptr;
    }

    // The counters a store's board shows a tile for: those of an item that takes room.
    [[nodiscard]] bool OnBoard() const { return inFill && !item.empty(); }

    // The sum of the counters that take room.
    template <size_t N>
    [[nodiscard]] static int32_t Fill(const Store& store, const std::array<StoreCounter, N>& all) {
        int32_t fill = 0;
        for (const StoreCounter& c : all) {
            if (c.inFill) fill = engine::sat::add(fill, store.*c.member);
        }
        return fill;
    }
};

}  // namespace game
