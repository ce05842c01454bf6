#pragma once

#include <cstdint>

namespace game {

// What the shop asks for a kind and from when it sells it. `limit` is the kind's index in the shop's
// allowed and owned arrays of its group (pens, animals or machines), or kNoLimit for kinds that can be
// bought any number of times; `unlockLevel` 0 means the shop button is never locked. A kind the shop
// does not sell has `price` 0.
struct ShopOffer {
    static constexpr int kNoLimit = -1;

    int32_t price = 0;
    int32_t unlockLevel = 0;
    int limit = kNoLimit;

    [[nodiscard]] constexpr bool sold() const { return price > 0; }
};

}  // namespace game
