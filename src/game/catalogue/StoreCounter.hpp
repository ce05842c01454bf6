#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/services/Saturating.hpp"

namespace game {

// One counter of a store (the barn or the silo): its field, the item it holds ("" for none), its save
// key ("" when it is not saved), whether it counts towards the store's fill, and its element in the
// XML data document when that is not its save key.
template <class Store>
struct StoreCounter {
    std::string_view field;
    std::string_view item;
    std::string_view saveKey;
    int32_t Store::*member;
    bool inFill;
    std::string_view xmlElement = {};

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
