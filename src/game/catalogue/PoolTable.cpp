/*
 * Builds the six pool rows and the list of children behind each of them, drawing the child kinds
 * from the kind tables. Each row carries a pointer to the function that makes its children; the
 * first call of Children runs all six and keeps the results, and later calls only read them. Rows
 * are found by id used as an index, by target or section name, or, in OfKind, by searching the
 * kept children.
 */
#include "game/catalogue/PoolTable.hpp"

#include <array>

#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DecorationKinds.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"

namespace game {
namespace {

using C = ConstGame;
using Child = PoolTable::Child;
using Id = PoolTable::Id;
using Place = PoolTable::Place;

std::vector<Child> plots() {
    std::vector<Child> all;
    // With 21 plots and 6 starting ones, indices 0 to 5 are shown and 6 to 20 wait hidden.
    for (size_t i = 0; i < PoolTable::kPlots; ++i)
        all.push_back({C::DAT, i < PoolTable::kStartingPlots});
    return all;
}

// A pen the shop does not sell stands from the start.
std::vector<Child> pens() {
    std::vector<Child> all;
    // Unsold pens get a child as well, so a pen's index equals its animal's row index; reordering
    // the animal rows would make saved indices point at other pens.
    for (const AnimalKind& a : AnimalKinds::All())
        all.push_back({a.pen, !a.penOffer.sold()});
    return all;
}

std::vector<Child> machines() {
    std::vector<Child> all;
    for (const MachineKind& m : MachineKinds::All())
        all.push_back({m.machine, false});
    return all;
}

// Copies of one row stay side by side: rows A and B with `times` 2 give A, A, B, B, so copy k of
// row r has index r * times + k. Raising `times` therefore shifts every row after the first, while
// a row added at the table's end moves none.
template <class Rows, class Name>
std::vector<Child> eachTimes(const Rows& rows, Name name, size_t times, bool shown) {
    std::vector<Child> all;
    for (const auto& row : rows) {
        for (size_t k = 0; k < times; ++k)
            all.push_back({row.*name, shown});
    }
    return all;
}

std::vector<Child> trees() {
    return eachTimes(FruitTreeKinds::All(), &FruitTreeKind::tree, FruitTreeKinds::kInPool, false);
}

std::vector<Child> decorations() {
    return eachTimes(DecorationKinds::All(), &DecorationKind::decoration, DecorationKinds::kInPool, false);
}

// Obstacles stand on the farm from the start, until they are cleared.
std::vector<Child> obstacles() {
    std::vector<Child> all;
    for (const ObstacleKind& o : ObstacleKinds::All()) {
        // The counts 4, 4, 3, 2, 3, 4 make 20 children: big trees take 0 to 3, small trees 4 to 7,
        // stumps 8 to 10, and so on. Changing a count moves the kinds after it.
        for (size_t k = 0; k < o.inPool; ++k)
            all.push_back({o.obstacle, true});
    }
    return all;
}

// clang-format off
//   pool             container     save prefix    shown     position          own part   slots     target        section        tag            size               picture  holder                  children
const std::array<PoolTable::Row, 6> kRows{{
    {Id::Plots,       "Dat",        "Patch",       "enable", Place::Always,    false,     "",       "plot",       "plots",       C::DAT,        {1.6F, 1.25F},     "",      &FarmPools::path,        plots},
    {Id::Pens,        "Chuong",     "Barn",        "enable", Place::WhenShown, true,      "Animal", "pen",        "pens",        C::CHUONG,     AnimalKinds::kPen, "",      &FarmPools::barn,        pens},
    {Id::Machines,    "MayMoc",     "Machines",    "enable", Place::Always,    true,      "",       "machine",    "machines",    C::MAY_MOC,    {3.4F, 3.4F},      "",      &FarmPools::machines,    machines},
    {Id::Trees,       "FruitTree",  "Fruittree",   "enable", Place::Always,    true,      "",       "tree",       "trees",       C::FRUIT_TREE, {2.6F, 2.8F},      "_0",    &FarmPools::fruittree,   trees},
    {Id::Decorations, "TrangTri",   "TrangTri",    "",       Place::Always,    true,      "",       "decoration", "decorations", C::TRANG_TRI,  {1.2F, 1.2F},      "",      &FarmPools::trangtri,    decorations},
    {Id::Obstacles,   "ObjectHome", "Objecthavoc", "",       Place::Never,     true,      "",       "obstacle",   "obstacles",   C::OBJECT,     {1.2F, 1.2F},      "",      &FarmPools::objecthavoc, obstacles},
}};
// clang-format on

}  // namespace

std::span<const PoolTable::Row> PoolTable::All() {
    return kRows;
}

const PoolTable::Row& PoolTable::Of(Id id) {
    // Holds only while kRows lists the pools in the order of the Id enumerators.
    return kRows[static_cast<size_t>(id)];
}

const PoolTable::Row* PoolTable::OfTarget(std::string_view target) {
    return KindTable::Find(All(), &Row::target, target);
}

const PoolTable::Row* PoolTable::OfSection(std::string_view section) {
    return KindTable::Find(All(), &Row::section, section);
}

const PoolTable::Row* PoolTable::OfKind(std::string_view kind) {
    // Should two pools hold the same kind, the earlier row wins.
    for (const Row& row : kRows) {
        for (const Child& c : Children(row.id)) {
            if (c.kind == kind) return &row;
        }
    }
    return nullptr;
}

std::string PoolTable::Path(const Row& row) {
    return "Farm/" + std::string(row.container);
}

const std::vector<PoolTable::Child>& PoolTable::Children(Id id) {
    // Built once, on the first call, and never changed, so returned references stay valid until
    // the program's static objects are destroyed.
    static const std::array<std::vector<Child>, 6> all = [] {
        std::array<std::vector<Child>, 6> built;
        for (const Row& row : kRows)
            built[static_cast<size_t>(row.id)] = row.children();
        return built;
    }();
    return all[static_cast<size_t>(id)];
}

}  // namespace game
