/*
 * Reads typed values from the store without ever substituting a default: what is missing, of
 * another type or malformed comes back as no value. Flags, times and items are all built on Text,
 * which checks the encoding first. The Read functions write to their target only on success and
 * return whether they did. Warnings need a log and are given for bad UTF-8 and unknown item names;
 * other failures are silent.
 */
#include "game/records/StoreReader.hpp"

#include <algorithm>
#include <cctype>

#include "engine/services/Log.hpp"
#include "engine/services/Utf8.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/ItemKinds.hpp"

namespace game {
namespace {

template <class T>
const T* value(const engine::KeyValueStore& store, std::string_view key) {
    const auto& values = store.values();
    const auto it = values.find(key);
    // The stored type must match exactly, with no conversion: asking for a float where the integer
    // 5 is stored gives null, just like a missing key.
    return it != values.end() ? std::get_if<T>(&it->second) : nullptr;
}

}  // namespace

bool StoreReader::Has(std::string_view key) const {
    return store_.hasKey(key);
}

std::optional<int32_t> StoreReader::Int(std::string_view key) const {
    const auto* v = value<int32_t>(store_, key);
    return v != nullptr ? std::optional<int32_t>(*v) : std::nullopt;
}

std::optional<int32_t> StoreReader::Int(std::string_view key, int32_t min, int32_t max) const {
    const auto v = Int(key);
    return v && *v >= min && *v <= max ? v : std::nullopt;
}

std::optional<float> StoreReader::Float(std::string_view key) const {
    const auto* v = value<float>(store_, key);
    return v != nullptr ? std::optional<float>(*v) : std::nullopt;
}

std::optional<std::string> StoreReader::Text(std::string_view key) const {
    const auto* v = value<std::string>(store_, key);
    if (v == nullptr) return std::nullopt;
    // Checked here, so broken bytes reach neither the parsers below nor the members loaded from
    // the store.
    if (!engine::validUtf8(*v)) {
        if (log_ != nullptr) log_->warning("the saved " + std::string(key) + " is not UTF-8 text; skipped");
        return std::nullopt;
    }
    return *v;
}

std::optional<bool> StoreReader::Flag(std::string_view key) const {
    const auto text = Text(key);
    if (!text) return std::nullopt;
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Case does not matter, so "True" and "TRUE" both count, but other texts such as "1" or "yes"
    // give no value.
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::optional<engine::DateTime> StoreReader::Time(std::string_view key) const {
    const auto text = Text(key);
    return text ? engine::DateTime::parse(*text) : std::nullopt;
}

bool StoreReader::Read(std::string_view key, int32_t& target) const {
    const auto v = Int(key);
    if (v) target = *v;
    return v.has_value();
}

bool StoreReader::ReadCount(std::string_view key, int32_t& target) const {
    // Negative counts are refused: a stored -1 leaves the target unchanged and returns false,
    // while 0 is accepted.
    const auto v = Int(key, 0, std::numeric_limits<int32_t>::max());
    if (v) target = *v;
    return v.has_value();
}

bool StoreReader::ReadItem(std::string_view key, std::optional<ItemId>& target) const {
    const auto text = Text(key);
    if (!text) return false;
    // Empty text stands for an empty place. It clears the target and counts as a successful read,
    // so it must be handled before the name lookup, which would treat it as a name.
    if (text->empty()) {
        target.reset();
        return true;
    }
    const auto item = ItemKinds::Named(*text);
    if (!item) {
        if (log_ != nullptr)
            log_->warning("the saved " + std::string(key) + " holds " + engine::quotedExcerpt(*text) +
                          ", which is no item; skipped");
        return false;
    }
    // Reached only with a known item, so an unknown name keeps what the target held.
    target = *item;
    return true;
}

bool StoreReader::Read(std::string_view key, bool& target) const {
    const auto v = Flag(key);
    if (v) target = *v;
    return v.has_value();
}

}  // namespace game
