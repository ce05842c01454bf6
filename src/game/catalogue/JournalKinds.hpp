#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/catalogue/KindTable.hpp"

namespace game {

// What the farm book writes down: a sale the truck paid, a harvest (crops cut, fruit picked, an
// animal's product collected), a product taken from a machine, a purchase, a level reached with the
// gold its reward gave, and gold given for nothing sold (gifts, rewards the truck brings).
enum class JournalKind { Sale, Harvest, Product, Purchase, Level, Reward };

struct JournalKindRow {
    JournalKind kind;
    // As the journal's table, its documents and its CSV write it.
    std::string_view name;
    // Entries of one kind and item this close together are one entry ("Wheat x6" for one sweep of the
    // sickle); 0: every entry stands alone.
    int mergeSeconds;
};

class JournalKinds {
  public:
    static constexpr std::array<JournalKindRow, 6> kAll{{
        {JournalKind::Sale, "sale", 0},
        {JournalKind::Harvest, "harvest", 60},
        {JournalKind::Product, "product", 60},
        {JournalKind::Purchase, "purchase", 0},
        {JournalKind::Level, "level", 0},
        {JournalKind::Reward, "reward", 0},
    }};

    [[nodiscard]] static constexpr std::span<const JournalKindRow> All() { return kAll; }
    [[nodiscard]] static constexpr const JournalKindRow* Find(std::string_view name) {
        return KindTable::Find(All(), &JournalKindRow::name, name);
    }
    [[nodiscard]] static constexpr const JournalKindRow& Of(JournalKind kind) {
        return kAll[static_cast<size_t>(kind)];
    }
};

static_assert(KindTable::Unique(JournalKinds::All(), &JournalKindRow::name));
static_assert([] {
    for (size_t i = 0; i < JournalKinds::kAll.size(); ++i) {
        if (static_cast<size_t>(JournalKinds::kAll[i].kind) != i) return false;
    }
    return true;
}());

}  // namespace game
