#include "game/persistence/XmlSchema.hpp"

#include <array>

#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/farm/Machines.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using K = XmlSchema::Kind;
using F = XmlSchema::Field;
using Id = PoolTable::Id;

constexpr int32_t kLastPlace = static_cast<int32_t>(Machines::kPlaces) - 1;

// clang-format off
const std::array<F, 1> kObstacle{{
    {"",            "",            K::Flag},
}};
// A machine's "state" says whether it stands on the farm and "sanimation" whether it is producing:
// the producing flag is read from "sanimation", not from the always-true "state".
const std::array<F, 13> kMachine{{
    {"name",        "",            K::Name},
    {"state",       "enable",      K::Flag},
    {"thutu",       "",            K::Index},
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"numberstart", "numberstart", K::Int, false, 1, Machines::kMaxSlots},
    {"sanimation",  "state",       K::Flag},
    {"timestart",   "timestart",   K::Time},
    {"process",     "process",     K::Int, false, -1, kLastPlace},
    {"count",       "count",       K::Int, false, -1, kLastPlace},
    {"foodname/nfood",     "processFodd",  K::Text, true},
    {"foodcomplete/ctime", "completeFood", K::Text, true},
    {"timemake/mtime",     "timeFood",     K::Int,  true, 0},
}};
const std::array<F, 4> kTree{{
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"state",       "enable",      K::Flag},
    {"timeStart",   "timestart",   K::Time},
}};
const std::array<F, 3> kDecoration{{
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"state",       "",            K::Flag},
}};
const std::array<F, 7> kPlot{{
    {"position/x",  "posx",        K::Float},
    {"position/y",  "posy",        K::Float},
    {"enable",      "enable",      K::Flag},
    {"state",       "state",       K::Flag},
    {"statetree",   "stateplant",  K::Flag},
    {"namechild",   "namechild",   K::Text},
    {"timestart",   "timestart",   K::Time},
}};
const std::array<F, 5> kPen{{
    {"childAnimal", "",            K::Animals},
    {"positionB/x", "posx",        K::Float},
    {"positionB/y", "posy",        K::Float},
    {"state",       "state",       K::Flag},
    {"enable",      "enable",      K::Flag},
}};
// Its place in the pen is not saved: the pen places its animals.
const std::array<F, 6> kAnimalFields{{
    {"enableA",     "enable",      K::Flag},
    {"posparent",   "",            K::Index},
    {"poschild",    "",            K::Slot},
    {"enumstate",   "enumstate",   K::Text},
    {"timestart",   "timestart",   K::Time},
    {"totaltime",   "totaltime",   K::Int, false, 0},
}};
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

const std::vector<XmlSchema::DataField>& XmlSchema::DataFields() {
    static const std::vector<DataField> fields = [] {
        std::vector<DataField> all{{"level", "Level", K::Int},
                                   {"gold", "Gold", K::Int},
                                   {"rubu", "Ruby", K::Int},
                                   {"experiece", "Experiecce", K::Int},
                                   {"hasexperiece", "Hasexperiece", K::Int}};
        for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
            for (size_t i = 0; i < ShopCatalogue::SlotsOf(a.group); ++i)
                all.push_back({std::string(a.saveKey) + "/E" + std::to_string(i + 1),
                               std::string(a.saveKey) + std::to_string(i), K::Int});
        }
        const auto counters = [&all](const auto& rows) {
            for (const auto& c : rows) {
                if (!c.saveKey.empty())
                    all.push_back({std::string(c.XmlElement()), std::string(c.saveKey), K::Int});
            }
        };
        counters(BreedManager::Counters());
        all.insert(all.end(), {{"totalstorage", "totalstorage", K::Int},
                               {"totalbreed", "totalbreed", K::Int},
                               {"statebreed", "statebreed", K::Flag}});
        counters(CropManager::Counters());
        all.insert(all.end(), {{"storage", "storage", K::Int},
                               {"statestore", "statestorage", K::Flag},
                               {"totalfood", "totalfood", K::Int}});
        return all;
    }();
    return fields;
}

}  // namespace game
