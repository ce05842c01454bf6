#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace frontend {

// A map that forgets its least recently used entries once their total cost passes a budget, so
// caches of textures stay bounded however many names and sizes a session shows. With a transparent
// hash and equality, find() takes a lighter form of the key (a view of its text), so a lookup
// allocates nothing.
//
// What was used in the current round (a frame) is never forgotten within it, even over the budget:
// a frame that needs more than the budget keeps all of it rather than painting again what it just
// painted.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class LruCache {
  public:
    explicit LruCache(size_t budget) : budget_(budget) {}

    // The value, now the most recently used, or nullptr.
    template <class Lookup>
    Value* find(const Lookup& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->round = round_;
        return &it->second->value;
    }

    Value& insert(const Key& key, Value value, size_t cost) {
        erase(key);
        entries_.push_front(Entry{key, std::move(value), cost, round_});
        index_[key] = entries_.begin();
        total_ += cost;
        // The least recent go first; once the oldest is of this round, so is everything.
        while (total_ > budget_ && entries_.back().round != round_)
            evictOldest();
        return entries_.front().value;
    }

    // Begins a new round: what the last one used may be forgotten again.
    void nextRound() { ++round_; }

    void erase(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return;
        total_ -= it->second->cost;
        entries_.erase(it->second);
        index_.erase(it);
    }

    void clear() {
        entries_.clear();
        index_.clear();
        total_ = 0;
    }

    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] size_t totalCost() const { return total_; }

  private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
        unsigned long round;
    };

    void evictOldest() {
        total_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    size_t budget_;
    size_t total_ = 0;
    unsigned long round_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, Equal> index_;
};

}  // namespace frontend
