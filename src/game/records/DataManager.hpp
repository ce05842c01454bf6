#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The per-device flags that survive restarts: the first play and one flag per holiday. Each save is
// written through at once, so a greeting shown just before the game is killed is not shown again.
class DataManager {
  public:
    static int32_t IsFirstPlay() { return Get("FIRST_PLAY"); }
    static void SaveFirstPlay(int32_t first) { Set("FIRST_PLAY", first); }
    static int32_t GetEventNewYear() { return Get("1-1"); }
    static int32_t GetEventValentine() { return Get("14-2"); }
    static int32_t GetEventWomenDay() { return Get("8-3"); }
    static int32_t GetEventInternationalLabour() { return Get("1-5"); }
    static int32_t GetEventNoel() { return Get("25-12"); }
    static void SaveEventNewYear(int32_t flag) { Set("1-1", flag); }
    static void SaveEventValentine(int32_t flag) { Set("14-2", flag); }
    static void SaveEventWomenDay(int32_t flag) { Set("8-3", flag); }
    static void SaveEventInternationalLabour(int32_t flag) { Set("1-5", flag); }
    static void SaveEventNoel(int32_t flag) { Set("25-12", flag); }

    // The day ("YYYY-MM-DD", local) on which the gift box last paid out; "" before its first time. It
    // is saved with the farm, which holds the gold the box gave.
    static std::string GetGiftDay();
    static void SaveGiftDay(std::string_view day);
    // Whether the gift box has paid on that day ("YYYY-MM-DD", local). Every day it paid on is kept, not
    // only the last: a clock set back a day and forward again must not find today unpaid.
    static bool GiftPaidOn(std::string_view day);
    // The key that marks a day the gift box paid on: "2026-06-10giftPaid".
    [[nodiscard]] static std::string GiftPaidKey(std::string_view day) {
        return std::string(day) + "giftPaid";
    }

    // The keys of the flags, first play first.
    static constexpr std::string_view kKeys[] = {"FIRST_PLAY", "1-1", "14-2", "8-3", "1-5", "25-12"};
    static constexpr std::string_view kGiftDay = "giftday";

    // A flag by its key; a missing one reads 0.
    static int32_t Get(std::string_view key);
    static void Set(std::string_view key, int32_t value);
};

}  // namespace game
