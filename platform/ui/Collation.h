#pragma once

#include <string>
#include <string_view>

namespace ui {

// The key by which a sorted list orders a UTF-8 name, as a desktop's sorted
// list orders it for the reader: two keys compare, byte by byte, as their
// names are to stand.
//
//  - Letters without regard to case, and an accented Latin letter (Latin-1
//    Supplement, Latin Extended-A) with its base letter: "Émile" among the
//    E's, "Ærø" as "aero", "ß" as "ss". Of names that differ only in their
//    accents, the one without comes first ("Emile", then "Émile").
//  - Control characters, then blanks, then punctuation and symbols, then
//    digits, then letters; any other character after the letters, by its
//    code point, and a byte that is no UTF-8 after those.
//  - Names that differ only in letter case have equal keys, so a list keeps
//    them in the order they came.
std::string collation_key(std::string_view name);

}
