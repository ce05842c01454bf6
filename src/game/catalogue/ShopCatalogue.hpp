#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DecorationKinds.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// The shop's tabs (the popup's SHOP_TYPE).
enum class ShopTab { Chuong = 0, Animal = 1, Machine = 2, Tree = 3, TrangTri = 4 };
// Which allowed and owned arrays of the shop a kind counts against.
enum class ShopGroup { None, Pens, Animals, Machines };

// A kind's place in the shop's allowed and owned arrays: the group's arrays and the index in them.
struct ShopLimit {
    ShopGroup group;
    int index;
};

// One kind the shop sells: its tab, its offer (price, unlock level, index in its group's arrays) and
// its name as the player reads it.
struct ShopEntry {
    std::string_view kind;
    ShopTab tab = ShopTab::Chuong;
    ShopOffer offer;
    DisplayText display;

    [[nodiscard]] constexpr ShopGroup group() const {
        if (offer.limit == ShopOffer::kNoLimit) return ShopGroup::None;
        switch (tab) {
            case ShopTab::Chuong:
                return ShopGroup::Pens;
            case ShopTab::Animal:
                return ShopGroup::Animals;
            case ShopTab::Machine:
                return ShopGroup::Machines;
            default:
                return ShopGroup::None;
        }
    }
    // The group tag of the kind's item button (also the tag of its objects on the farm).
    [[nodiscard]] constexpr std::string_view tag() const {
        switch (tab) {
            case ShopTab::Chuong:
                return ConstGame::CHUONG;
            case ShopTab::Animal:
                return ConstGame::ANIMALS;
            case ShopTab::Machine:
                return ConstGame::MAY_MOC;
            case ShopTab::Tree:
                return ConstGame::FRUIT_TREE;
            case ShopTab::TrangTri:
                return ConstGame::TRANG_TRI;
        }
        return {};
    }
    // The folder of the templates that the kind's carried copy is made from ("Chuong/" + "CowPen").
    [[nodiscard]] constexpr std::string_view folder() const {
        switch (tab) {
            case ShopTab::Chuong:
                return "Chuong/";
            case ShopTab::Animal:
                return "Animals/";
            case ShopTab::Machine:
                return "Machines/";
            case ShopTab::Tree:
                return "FruitTree/";
            case ShopTab::TrangTri:
                return "TrangTri/";
        }
        return {};
    }
};

namespace shop_rows {

// Plots are sold as pens of index 0, from the start.
inline constexpr ShopOffer kPlotOffer{1, 0, 0};
inline constexpr DisplayText kPlotDisplay{"kind_plot", "Plot"};

constexpr size_t SoldPens() {
    size_t n = 0;
    for (const AnimalKind& a : AnimalKinds::All())
        n += a.penOffer.sold() ? 1 : 0;
    return n;
}

inline constexpr size_t kCount = 1 + SoldPens() + AnimalKinds::kAll.size() + MachineKinds::kAll.size() +
                                 FruitTreeKinds::kAll.size() + DecorationKinds::kAll.size();

constexpr std::array<ShopEntry, kCount> Gather() {
    std::array<ShopEntry, kCount> all{};
    size_t n = 0;
    all[n++] = {ConstGame::DAT, ShopTab::Chuong, kPlotOffer, kPlotDisplay};
    for (const AnimalKind& a : AnimalKinds::All()) {
        if (a.penOffer.sold()) all[n++] = {a.pen, ShopTab::Chuong, a.penOffer, a.penDisplay};
    }
    for (const AnimalKind& a : AnimalKinds::All())
        all[n++] = {a.animal, ShopTab::Animal, a.offer, a.display};
    for (const MachineKind& m : MachineKinds::All())
        all[n++] = {m.machine, ShopTab::Machine, m.offer, m.display};
    for (const FruitTreeKind& t : FruitTreeKinds::All())
        all[n++] = {t.tree, ShopTab::Tree, t.offer, t.display};
    for (const DecorationKind& d : DecorationKinds::All())
        all[n++] = {d.decoration, ShopTab::TrangTri, d.offer, d.display};
    return all;
}

inline constexpr std::array<ShopEntry, kCount> kEntries = Gather();

}  // namespace shop_rows

// Everything the shop sells, tab by tab, gathered from the kind tables.
class ShopCatalogue {
  public:
    using Tab = ShopTab;
    using Group = ShopGroup;
    using Entry = ShopEntry;

    static constexpr ShopOffer kPlotOffer = shop_rows::kPlotOffer;
    // The size of each group's limit arrays: the plot and the sold pens, the animals, the machines.
    static constexpr size_t kPenSlots = 1 + shop_rows::SoldPens();
    static constexpr size_t kAnimalSlots = AnimalKinds::kAll.size();
    static constexpr size_t kMachineSlots = MachineKinds::kAll.size();

    [[nodiscard]] static constexpr std::span<const Entry> All() { return shop_rows::kEntries; }
    [[nodiscard]] static constexpr const Entry* Find(std::string_view kind) {
        return KindTable::Find(All(), &Entry::kind, kind);
    }
    // The entries of one tab, in the order of its buttons.
    [[nodiscard]] static constexpr std::span<const Entry> OfTab(Tab tab) {
        return KindTable::Run(All(), &Entry::tab, tab);
    }
    // The template folder of a group tag's kinds; "" for another tag.
    [[nodiscard]] static constexpr std::string_view FolderOfTag(std::string_view tag) {
        for (const Entry& e : All()) {
            if (e.tag() == tag) return e.folder();
        }
        return {};
    }
    // Where a kind counts in the shop's limit arrays. It is worked out while compiling, and a kind
    // without a limit does not compile, so the shop and the rewards name kinds, never raw indices.
    [[nodiscard]] static consteval ShopLimit LimitOf(std::string_view kind) {
        // By value, not through a pointer: the sanitizers' null checks are not constant expressions.
        for (const Entry& e : All()) {
            if (e.kind == kind && e.group() != Group::None) return {e.group(), e.offer.limit};
        }
        throw "not a kind with a shop limit";
    }
    [[nodiscard]] static constexpr size_t SlotsOf(Group g) {
        return g == Group::Pens       ? kPenSlots
               : g == Group::Animals  ? kAnimalSlots
               : g == Group::Machines ? kMachineSlots
                                      : 0;
    }

    // Every limited kind has its own index within its group, and the indices fill the arrays.
    [[nodiscard]] static constexpr bool LimitsDense() {
        for (const Group g : {Group::Pens, Group::Animals, Group::Machines}) {
            for (size_t i = 0; i < SlotsOf(g); ++i) {
                int holders = 0;
                for (const Entry& e : All())
                    holders += e.group() == g && e.offer.limit == static_cast<int>(i) ? 1 : 0;
                if (holders != 1) return false;
            }
        }
        return true;
    }
};

static_assert(KindTable::Unique(ShopCatalogue::All(), &ShopCatalogue::Entry::kind));
static_assert(ShopCatalogue::LimitsDense());

}  // namespace game
