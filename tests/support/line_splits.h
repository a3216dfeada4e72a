// How a text splits into lines: one table for every layer that takes a text line by line (the
// walk over a text's lines, the loads of the dictionary from a text, the clipboard and a word list
// file, the clipboard load through the window, and the reference's SetText). CR LF, a lone CR and a
// lone LF each end a line, so LF CR ends one and then an empty one; a NUL ends the text; a break at
// the very end makes no empty last line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "list_items.h"
#include "printable.h"

namespace quorvel::support {

struct LineSplitCase {
    std::string name;
    std::string text;
    Items lines;  // every line as it stands, in text order, up to a NUL
    Items words;  // what a load of the dictionary holds: the lines upper-cased, in word order
};

inline void PrintTo(const LineSplitCase& c, std::ostream* os) {
    *os << c.name << ": " << Printable(c.text);
}

inline std::vector<LineSplitCase> LineSplitCases() {
    using namespace std::string_literals;
    return {
        {"CrLf", "dog\r\ncat\r\n", {"dog", "cat"}, {"CAT", "DOG"}},
        {"LoneCr", "dog\rcat\r", {"dog", "cat"}, {"CAT", "DOG"}},
        {"LoneLf", "dog\ncat\n", {"dog", "cat"}, {"CAT", "DOG"}},
        {"LfCrGivesAnEmptyLine", "dog\n\rcat", {"dog", "", "cat"}, {"", "CAT", "DOG"}},
        {"CrCrGivesAnEmptyLine", "dog\r\rcat", {"dog", "", "cat"}, {"", "CAT", "DOG"}},
        {"EveryBreakInOneText", "b\ra\nc\r\nd", {"b", "a", "c", "d"}, {"A", "B", "C", "D"}},
        {"NoBreakAtTheEnd", "dog\r\ncat", {"dog", "cat"}, {"CAT", "DOG"}},
        {"TwoBreaksAtTheEnd", "dog\r\n\r\n", {"dog", ""}, {"", "DOG"}},
        {"OnlyABreak", "\r\n", {""}, {""}},
        {"Empty", "", {}, {}},
        {"NulEndsTheText", "dog\r\ncat\0ant\r\n"s, {"dog", "cat"}, {"CAT", "DOG"}},
        {"NulInTheFirstLine", "a\0b\r\nc"s, {"a"}, {"A"}},
        {"NulFirst", "\0a"s, {}, {}},
        {"BlanksKept",
         " a \r\n\tb\r\nox  \r\n  ox",
         {" a ", "\tb", "ox  ", "  ox"},
         {"\tB", "  OX", " A ", "OX  "}},
        {"DuplicatesKept", "cat\r\ndog\r\ncat\r\n", {"cat", "dog", "cat"}, {"CAT", "CAT", "DOG"}},
        // Every Latin-1 small letter becomes its capital, as the fields show what is typed; sharp
        // s and y with diaeresis have none in Latin-1 and stay.
        {"LowerCaseAndAccented",
         "Zebra\r\ncaf\xE9\r\n\xC9tude\r\n\xE9t\xE9\r\nstra\xDF\xE9\r\n\xFF\r\n",
         {"Zebra", "caf\xE9", "\xC9tude", "\xE9t\xE9", "stra\xDF\xE9", "\xFF"},
         {"CAF\xC9", "\xC9T\xC9", "\xC9TUDE", "STRA\xDF\xC9", "\xFF", "ZEBRA"}},
    };
}

}  // namespace quorvel::support
