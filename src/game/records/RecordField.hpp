#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/time/DateTime.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/records/SaveVersion.hpp"

namespace game {

// How a saved value is written (docs/save-format.md, "Encodings").
enum class Encoding { Int, Flag, Time, Text };

// One saved field of a record kind, the one place where its key suffix, its range, its XML element,
// its name in the state dump and the save version it came with are written. RecordTable saves,
// restores and dumps a record by its fields; the XML documents take their elements from them.
// A field with no member is a special case: the record's own code saves and restores it with the
// field's key, and the walkers pass it over. `Places` is how many places a per-place field has. Items
// are written as their catalogue names, an empty place as the empty text.
template <class Owner, size_t Places = 1>
struct RecordField {
    using Member = std::variant<std::monostate, int32_t Owner::*, bool Owner::*, engine::DateTime Owner::*,
                                std::string Owner::*, std::array<int32_t, Places> Owner::*,
                                std::array<std::optional<ItemId>, Places> Owner::*>;
    static constexpr size_t kPlaces = Places;

    std::string_view suffix;
    Encoding encoding;
    Member member;
    // Under the XML record; "position/x" is x in position. A per-place field's element ends in the
    // place's number + 1 ("foodname/nfood1").
    std::string_view element;
    // The field's name in the state dump; "" where the dump shows something else for it.
    std::string_view dump;
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
    int32_t since = SaveVersion::kUnversioned;
    // A text field's accepted values; nothing takes any text.
    bool (*accepts)(std::string_view) = nullptr;

    [[nodiscard]] constexpr bool Special() const { return member.index() == 0; }
    [[nodiscard]] constexpr bool PerPlace() const { return member.index() >= 5; }
    // The encoding the member is written in, or the field's own for a special case.
    [[nodiscard]] constexpr Encoding MemberEncoding() const {
        constexpr std::array<Encoding, 7> kOf{Encoding::Int,  Encoding::Int, Encoding::Flag, Encoding::Time,
                                              Encoding::Text, Encoding::Int, Encoding::Text};
        return Special() ? encoding : kOf[member.index()];
    }
};

}  // namespace game
