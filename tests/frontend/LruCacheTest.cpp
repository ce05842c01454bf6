// The picture caches' memory: over the budget the least recently used go, but never what the
// current frame uses.
#include <gtest/gtest.h>

#include <string>

#include "frontend/LruCache.hpp"

namespace {

TEST(LruCache, TheLeastRecentGoOverTheBudgetButNothingTheCurrentRoundUses) {
    frontend::LruCache<std::string, int> cache(300);
    cache.insert("a", 1, 100);
    cache.insert("b", 2, 100);
    cache.insert("c", 3, 100);
    // Within one round everything stays, even over the budget.
    cache.insert("d", 4, 100);
    EXPECT_EQ(cache.size(), 4U);
    EXPECT_EQ(cache.totalCost(), 400U);
    // Next round: "b" is used again, so "a" is the least recent and goes when "e" comes.
    cache.nextRound();
    ASSERT_NE(cache.find(std::string("b")), nullptr);
    cache.insert("e", 5, 100);
    EXPECT_EQ(cache.find(std::string("a")), nullptr);
    EXPECT_EQ(cache.find(std::string("c")), nullptr);
    EXPECT_EQ(cache.totalCost(), 300U);
    EXPECT_EQ(*cache.find(std::string("b")), 2);
    // A new value for a key replaces the old one and its cost.
    cache.insert("b", 7, 50);
    EXPECT_EQ(*cache.find(std::string("b")), 7);
    EXPECT_EQ(cache.totalCost(), 250U);
}

}  // namespace
