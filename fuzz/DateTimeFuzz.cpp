// The date-time parser on any text: it either refuses the text or gives a time inside the years 1 to
// 9999 that prints back to the same text (blanks and a 'T' aside) and parses again to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/time/DateTime.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = engine::DateTime::parse(text);
    if (!parsed) return 0;
    const std::string printed = parsed->toText();
    const auto again = engine::DateTime::parse(printed);
    if (!again || *again != *parsed || printed.size() != 19) std::abort();
    if (parsed->year() < 1 || parsed->year() > 9999) std::abort();
    // The text as written, blanks around it dropped and a 'T' read as the blank it stands for.
    std::string body(text);
    body.erase(0, body.find_first_not_of(" \t"));
    body.erase(body.find_last_not_of(" \t") + 1);
    if (body.size() == 19 && body[10] == 'T') body[10] = ' ';
    if (body != printed) std::abort();
    // Days and seconds arithmetic agrees with the calendar.
    const engine::DateTime next = parsed->addDays(1);
    if (engine::DateTime::secondsBetween(*parsed, next) != 86400) std::abort();
    if (parsed->dayOfWeek() < 0 || parsed->dayOfWeek() > 6) std::abort();
    return 0;
}
