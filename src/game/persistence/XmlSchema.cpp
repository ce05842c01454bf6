/*
 * Builds the tables that pair XML elements with save keys, value kinds and ranges. Each pool's
 * list is a constant of this file, and those with a record kind join the pool's own fields to that
 * record's kFields through record(). kPools then gathers the lists as spans, so they have to stand
 * above it, as constants of one file are built from top to bottom. The data document's list is
 * built apart, when DataFields is first called.
 */
#include "game/persistence/XmlSchema.hpp"

#include <array>
#include <initializer_list>

#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/ProgressRecord.hpp"
#include "game/farm/AnimalRecord.hpp"
#include "game/farm/MachineRecord.hpp"
#include "game/farm/Machines.hpp"
#include "game/farm/PenRecord.hpp"
#include "game/farm/PlotRecord.hpp"
#include "game/farm/TreeRecord.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using K = XmlSchema::Kind;
using F = XmlSchema::Field;
using Id = PoolTable::Id;

// The fields of a record kind's own part, as its XML record carries them.
template <class Fields>
void appendRecord(std::vector<F>& out, const Fields& fields) {
    // Indexed by the number of the record's encoding, so this order has to match that enum's: a
    // field whose encoding is 2 becomes a Time. A new encoding needs an entry here, or the lookup
    // runs past the end.
    constexpr std::array<K, 4> kKindOf{K::Int, K::Flag, K::Time, K::Text};
    for (const auto& f : fields)
        out.push_back(
            {f.element, f.suffix, kKindOf[static_cast<size_t>(f.encoding)], f.PerPlace(), f.min, f.max});
}

// The pool's own fields before the record's and after them, in the order of the XML record.
template <class Fields>
std::vector<F> record(std::initializer_list<F> before, const Fields& fields,
                      std::initializer_list<F> after = {}) {
    // Fields given in braces without limits keep the whole int32 range; the record's own bring
    // their min and max along.
    std::vector<F> all(before);
    appendRecord(all, fields);
    all.insert(all.end(), after);
    return all;
}

// clang-format off
const std::vector<F> kObstacle{
    {"",            "",            K::Flag},
};
// A machine's "state" says whether it stands on the farm; its record's "sanimation" whether it is
// producing.
const std::vector<F> kMachine = record({
    {"name",        "",            K::Name},
    {"state",       "enable",      K::Flag},
    {"thutu",       "",            K::Index},
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
}, MachineRecord::kFields);
// No Index field here, so the order of the records alone tells which tree each one is.
const std::vector<F> kTree = record({
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"state",       "enable",      K::Flag},
}, TreeRecord::kFields);
// The empty suffix of "state" means that its key ends at the index, while the two positions add
// "posx" and "posy" to it.
const std::vector<F> kDecoration{
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"state",       "",            K::Flag},
};
const std::vector<F> kPlot = record({
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"enable",      "enable",      K::Flag},
}, PlotRecord::kFields);
// "childAnimal" holds nested records described by kAnimalFields, not a value. "enable" follows the
// record's fields, which is why it is passed as the last list.
const std::vector<F> kPen = record({
    {"childAnimal", "",            K::Animals},
    {"positionB/x", "posx",        K::Float},
    {"positionB/y", "posy",        K::Float},
}, PenRecord::kFields, {
    {"enable",      "enable",      K::Flag},
});
// Its place in the pen is not saved: the pen places its animals.
const std::vector<F> kAnimalFields = record({
    {"enableA",     "enable",      K::Flag},
    {"posparent",   "",            K::Index},
    {"poschild",    "",            K::Slot},
}, AnimalRecord::kFields);
// The last column has to agree with the field list: machines are addressed because kMachine has
// the Index field "thutu", and the other pools go by position.
const std::array<XmlSchema::Pool, 6> kPools{{
    {Id::Obstacles,   "ObjectHavoc", "State",     kObstacle,   false},
    {Id::Machines,    "Machines",    "machines",  kMachine,    true},
    {Id::Trees,       "FruitTree",   "fruittree", kTree,       false},
    {Id::Decorations, "TrangTri",    "trangtri",  kDecoration, false},
    {Id::Plots,       "Path",        "path",      kPlot,       false},
    {Id::Pens,        "Barn",        "barn",      kPen,        false},
}};
// clang-format on

}  // namespace

std::span<const XmlSchema::Pool> XmlSchema::Pools() {
    return kPools;
}

std::span<const XmlSchema::Field> XmlSchema::AnimalFields() {
    return kAnimalFields;
}

size_t XmlSchema::Places() {
    return Machines::kPlaces;
}

size_t XmlSchema::AnimalsPerPen() {
    return static_cast<size_t>(FarmLayout::kAnimalsPerPen);
}

// The list is built once, on the first call, and later calls return the same vector, so references
// to its entries stay good.
const std::vector<XmlSchema::DataField>& XmlSchema::DataFields() {
    static const std::vector<DataField> fields = [] {
        // The shop's counts and the stores' counters restore as counts: never below none.
        constexpr int32_t kNone = 0;
        std::vector<DataField> all;
        for (const auto& f : ProgressRecord::kFields) {
            // A progress field without an element gets no entry in this list.
            if (f.element.empty()) continue;
            all.push_back({std::string(f.element), std::string(f.suffix), K::Int, f.min, f.max});
        }
        for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
            // Elements count from 1 and keys from 0: i = 0 pairs the array's "/E1" with its key
            // ending in 0.
            for (size_t i = 0; i < ShopCatalogue::SlotsOf(a.group); ++i)
                all.push_back({std::string(a.saveKey) + "/E" + std::to_string(i + 1),
                               std::string(a.saveKey) + std::to_string(i), K::Int, kNone});
        }
        const auto counters = [&all](const auto& rows) {
            for (const auto& c : rows) {
                // A counter without a save key has nothing to carry and is left out.
                if (!c.saveKey.empty())
                    all.push_back({std::string(c.XmlElement()), std::string(c.saveKey), K::Int, kNone});
            }
        };
        counters(BreedManager::Counters());
        all.insert(all.end(), {{"totalstorage", "totalstorage", K::Int, kNone},
                               {"totalbreed", "totalbreed", K::Int, kNone},
                               {"statebreed", "statebreed", K::Flag}});
        counters(CropManager::Counters());
        // The element "statestore" and the key "statestorage" differ in spelling; changing either
        // one breaks the pairing with saves or documents already written.
        all.insert(all.end(), {{"storage", "storage", K::Int, kNone},
                               {"statestore", "statestorage", K::Flag},
                               {"totalfood", "totalfood", K::Int, kNone}});
        return all;
    }();
    return fields;
}

}  // namespace game
