#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/catalogue/FarmPools.hpp"

namespace game {

// The farm's pools: for each placeable kind, one container under "Farm" whose children are every
// object of that kind the farm can ever have. The save addresses a child by its index, so the child
// kinds and their order are part of the stored format (docs/save-format.md): a pool only grows at its
// end. The scene builder, the save's writer and reader, the state dump and the script targets all
// read this one table.
class PoolTable {
  public:
    enum class Id { Plots, Pens, Machines, Trees, Decorations, Obstacles };
    // When a child's position is saved and restored.
    enum class Place { Always, WhenShown, Never };

    struct Child {
        std::string_view kind;
        bool shown;  // in a new farm
    };

    struct Row {
        Id id;
        std::string_view container;     // the container's name under "Farm"
        std::string_view savePrefix;    // "Patch": the keys are the prefix, the child's index and a suffix
        std::string_view shownSuffix;   // the suffix of the shown flag ("enable"; "" for the bare key)
        Place position;                 // saved under the suffixes "posx" and "posy"
        bool recordOnlyWhenShown;       // the child writes and reads its own part only while it is shown
        std::string_view slotPrefix;    // pens: every child but the last is a slot whose shown flag is saved
        std::string_view target;        // the play script's target ("plot:3")
        std::string_view section;       // the state dump's list ("plots")
        std::string_view tag;           // the children's object tag
        engine::Vec2 size;              // the children's size on the map (obstacles and pens: their rows')
        std::string_view firstPicture;  // the suffix of the first picture of kinds that grow ("_0")
        engine::Ref<engine::GameObject> FarmPools::*field;  // where the save's writer and reader hold it
        std::vector<Child> (*children)();
    };

    static constexpr size_t kPlots = 21;
    static constexpr size_t kStartingPlots = 6;

    [[nodiscard]] static std::span<const Row> All();
    [[nodiscard]] static const Row& Of(Id id);
    // The row of a script target or a dump section; nullptr for another name.
    [[nodiscard]] static const Row* OfTarget(std::string_view target);
    [[nodiscard]] static const Row* OfSection(std::string_view section);
    // The pool that holds children of this kind; nullptr for a kind outside the pools.
    [[nodiscard]] static const Row* OfKind(std::string_view kind);
    // "Farm/" + the container.
    [[nodiscard]] static std::string Path(const Row& row);
    // The children, in order, as a new farm has them.
    [[nodiscard]] static const std::vector<Child>& Children(Id id);
};

}  // namespace game
