/*
 * Copies a record's members to the store and back, and into a JSON dump, as directed by an array
 * of field descriptions. Save, Load and Dump share EachMember, which unpacks each field's variant
 * and hands the field and its typed member pointer to a callback. The member's type then selects
 * the overload: write and put for saving, read and take for loading, shown for dumping.
 * RecordAddress supplies the keys, one for a plain field and one per place for an array. No state
 * is kept between calls.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/common/Utils.hpp"
#include "game/records/RecordAddress.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/StoreReader.hpp"

namespace game {

// Walks a record kind's fields: what saves, restores and dumps each field is written once, here.
class RecordTable {
  public:
    // The table holds together at compile time: every member is written in the field's encoding, every
    // suffix is set and is its table's once, a range is a range.
    template <class Field, size_t N>
    [[nodiscard]] static constexpr bool Consistent(const std::array<Field, N>& fields) {
        for (size_t i = 0; i < N; ++i) {
            const Field& f = fields[i];
            // A special case has no member to compare: MemberEncoding returns the field's own
            // encoding, so that test passes for it.
            if (f.suffix.empty() || f.MemberEncoding() != f.encoding || f.min > f.max) return false;
            // With versions 1 to 3 known, a field marked as since 4 fails until kCurrent is
            // raised.
            if (f.since < SaveVersion::kUnversioned || f.since > SaveVersion::kCurrent) return false;
            // Two fields with the same suffix would share a key at the same address, and the later
            // one saved would overwrite the other. Starting at i + 1 compares each pair once.
            for (size_t j = i + 1; j < N; ++j) {
                if (fields[j].suffix == f.suffix) return false;
            }
        }
        return true;
    }

    template <class Owner, class Fields>
    static void Save(const Owner& owner, const Fields& fields, engine::KeyValueStore& store,
                     const RecordAddress& at) {
        EachMember(fields, [&](const auto& f, auto member) { write(store, at, f, owner.*member); });
    }

    // A value that does not read, or lies outside its field's range, is passed over: its member keeps
    // what it held.
    template <class Owner, class Fields>
    static void Load(Owner& owner, const Fields& fields, const StoreReader& reader, const RecordAddress& at) {
        EachMember(fields, [&](const auto& f, auto member) { read(reader, at, f, owner.*member); });
    }

    template <class Owner, class Fields>
    static void Dump(const Owner& owner, const Fields& fields, nlohmann::json& entry) {
        EachMember(fields, [&](const auto& f, auto member) {
            // An empty dump name leaves the field out. A per-place field becomes one array under
            // its name.
            if (!f.dump.empty()) entry[std::string(f.dump)] = shown(owner.*member);
        });
    }

  private:
    // Each field that has a member, with its member; the special cases are their records' own.
    template <class Fields, class Each>
    static void EachMember(const Fields& fields, Each&& each) {
        for (const auto& f : fields) {
            std::visit(
                [&](auto member) {
                    // The lambda is compiled for every alternative of the variant, and
                    // owner.*member would not compile for monostate. The constexpr test drops that
                    // call at compile time.
                    if constexpr (!std::is_same_v<decltype(member), std::monostate>) each(f, member);
                },
                f.member);
        }
    }

    static void put(engine::KeyValueStore& store, const std::string& key, int32_t value) {
        store.setInt(key, value);
    }
    // Without this overload a bool would convert to int32_t and be stored as an integer, which the
    // flag reader, expecting text, would not find.
    static void put(engine::KeyValueStore& store, const std::string& key, bool value) {
        store.setString(key, Utils::FlagText(value));
    }
    static void put(engine::KeyValueStore& store, const std::string& key, const engine::DateTime& value) {
        store.setString(key, value.toText());
    }
    static void put(engine::KeyValueStore& store, const std::string& key, const std::string& value) {
        store.setString(key, value);
    }
    // An empty place is written as empty text, not left out. Loading then clears the member, where
    // a missing key would leave the old item in it.
    static void put(engine::KeyValueStore& store, const std::string& key,
                    const std::optional<ItemId>& value) {
        store.setString(key, std::string(nameOf(value)));
    }

    template <class Field, class Value>
    static void write(engine::KeyValueStore& store, const RecordAddress& at, const Field& f,
                      const Value& value) {
        put(store, at.Key(f.suffix), value);
    }
    // More specialised than the overload above, so arrays land here. Each place gets its own key:
    // place 2 of machine 3 with suffix "processFodd" is written as "Machines32processFodd".
    template <class Field, class Value, size_t N>
    static void write(engine::KeyValueStore& store, const RecordAddress& at, const Field& f,
                      const std::array<Value, N>& places) {
        for (size_t k = 0; k < N; ++k)
            put(store, at.PlaceKey(k, f.suffix), places[k]);
    }

    template <class Field>
    static void take(const StoreReader& r, const std::string& key, const Field& f, int32_t& target) {
        // Both bounds are inclusive. For a field from 0 to 5, a stored 5 is taken, while a stored
        // 9 gives no value and the target stays as it was.
        if (const auto value = r.Int(key, f.min, f.max)) target = *value;
    }
    template <class Field>
    static void take(const StoreReader& r, const std::string& key, const Field& /*f*/, bool& target) {
        if (const auto value = r.Flag(key)) target = *value;
    }
    template <class Field>
    static void take(const StoreReader& r, const std::string& key, const Field& /*f*/,
                     engine::DateTime& target) {
        if (const auto value = r.Time(key)) target = *value;
    }
    template <class Field>
    static void take(const StoreReader& r, const std::string& key, const Field& f, std::string& target) {
        auto value = r.Text(key);
        // The field's own check runs before the move, so a rejected text never reaches the target.
        if (value && (f.accepts == nullptr || f.accepts(*value))) target = std::move(*value);
    }

    template <class Field>
    static void take(const StoreReader& r, const std::string& key, const Field& /*f*/,
                     std::optional<ItemId>& target) {
        // ReadItem sets the target itself, because empty text is a valid value that must clear it,
        // unlike an unreadable one, which must leave it alone.
        r.ReadItem(key, target);
    }

    template <class Field, class Value>
    static void read(const StoreReader& r, const RecordAddress& at, const Field& f, Value& target) {
        take(r, at.Key(f.suffix), f, target);
    }
    template <class Field, class Value, size_t N>
    static void read(const StoreReader& r, const RecordAddress& at, const Field& f,
                     std::array<Value, N>& places) {
        // Places are read independently: one bad value leaves only its own place unchanged, and
        // the rest still load.
        for (size_t k = 0; k < N; ++k)
            take(r, at.PlaceKey(k, f.suffix), f, places[k]);
    }

    // Numbers, flags, texts and integer arrays convert to JSON directly; the overloads below
    // handle the types that are shown as text.
    template <class Value>
    static nlohmann::json shown(const Value& value) {
        return value;
    }
    static nlohmann::json shown(const engine::DateTime& value) { return value.toText(); }
    static nlohmann::json shown(const std::optional<ItemId>& value) { return nameOf(value); }
    template <size_t N>
    static nlohmann::json shown(const std::array<std::optional<ItemId>, N>& places) {
        nlohmann::json all = nlohmann::json::array();
        for (const auto& place : places)
            all.push_back(nameOf(place));
        return all;
    }

    // An item's catalogue name, or the empty text for none.
    static std::string_view nameOf(const std::optional<ItemId>& item) {
        return item ? ItemKinds::NameOf(*item) : std::string_view();
    }
};

}  // namespace game
