// Text broken into lines for what shows it without wrapping (a terminal, a plain message box).
#include <gtest/gtest.h>

#include "engine/services/WordWrap.hpp"

namespace {

TEST(WordWrap, TextIsBrokenBetweenWordsIntoLinesOfTheWidth) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* lines;
    };
    for (const Case& c : {
             Case{"", 10, ""},
             Case{"short text", 10, "short text"},
             Case{"one two three four", 9, "one two\nthree\nfour"},
             // A word longer than a line has the line to itself.
             Case{"a /home/player/.local/share/tillhaven b", 10, "a\n/home/player/.local/share/tillhaven\nb"},
             // Breaks already in the text stay; spaces run together.
             Case{"Tillhaven cannot start:\nAnother  copy runs", 12,
                  "Tillhaven\ncannot\nstart:\nAnother copy\nruns"},
             // Characters are counted, not bytes.
             Case{"Säe ernte liefere", 9, "Säe ernte\nliefere"},
         }) {
        EXPECT_EQ(engine::WordWrap::lines(c.text, c.columns), c.lines) << c.text;
    }
}

}  // namespace
