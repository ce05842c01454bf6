#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/PoolTable.hpp"

namespace game {

// The seven XML documents of a farm and which key of the key-value save each of their elements
// carries. The data document ("DataGame") holds the progress, the shop counters and the stores; each
// of the six layout documents holds one pool, a record a child. What the documents have no element of
// their own for is carried in the data document's "keys", under its key and kind, so a farm comes back
// key for key.
class XmlSchema {
  public:
    enum class Kind {
        Int,
        Float,
        Flag,
        Time,
        Text,
        Index,    // the record's child index in its pool ("thutu", "posparent")
        Slot,     // an animal's child index in its pen ("poschild")
        Name,     // the child's kind, written for the reader of the file and not read back
        Animals,  // a pen's animals, each a record of its own
    };
    struct Field {
        std::string_view element;  // under the record; "position/x" is x in position
        std::string_view suffix;   // of the key, after the prefix and the index ("" for the bare key)
        Kind kind;
        // A machine's queue place: the key holds the place after the index, the element its number + 1
        // ("Machines40processFodd" in foodname/nfood1).
        bool perPlace = false;
        int32_t min = std::numeric_limits<int32_t>::min();
        int32_t max = std::numeric_limits<int32_t>::max();
    };
    struct Pool {
        PoolTable::Id id;
        std::string_view document;  // the file's name without ".xml", and its root element
        std::string_view record;
        std::span<const Field> fields;
        // The record names its child (an Index field); otherwise the k-th record is the k-th child.
        bool addressed;
    };
    struct DataField {
        std::string element;
        std::string key;
        Kind kind;
        // The range the restore reads a number in.
        int32_t min = std::numeric_limits<int32_t>::min();
        int32_t max = std::numeric_limits<int32_t>::max();

        [[nodiscard]] Field AsField() const { return {element, "", kind, false, min, max}; }
    };

    static constexpr std::string_view kData = "DataGame";
    static constexpr std::string_view kDataRoot = "Data";
    static constexpr std::string_view kExtension = ".xml";
    // The data document's keys without elements of their own: "key" elements with a name and a kind.
    static constexpr std::string_view kKeys = "keys";
    static constexpr std::string_view kKey = "key";
    // A pen's animals and their keys' prefix.
    static constexpr std::string_view kAnimal = "animal";
    static constexpr std::string_view kAnimalPrefix = "Animal";

    // In the order they are applied: obstacles, machines, fruit trees, decorations, plots, pens.
    [[nodiscard]] static std::span<const Pool> Pools();
    [[nodiscard]] static std::span<const Field> AnimalFields();
    // Progress, the shop's six arrays, the barn and the silo, in the order they are written.
    [[nodiscard]] static const std::vector<DataField>& DataFields();
    // How many places a machine's queue has, and how many animals a pen holds.
    [[nodiscard]] static size_t Places();
    [[nodiscard]] static size_t AnimalsPerPen();
};

}  // namespace game
