// The rack search: the words that a pool of tiles spells, with blank tiles, conditions and
// checking letters (a pattern whose fixed letters are already on the board).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "word_index.h"

namespace quorvel {

// What to look for. Texts are single-byte (Latin-1) and upper-cased by the caller as the window's
// fields upper-case them; characters are compared by their codes, so "E" and an accented E are
// different tiles. Every character is a tile, letter or not.
struct SpellQuery {
    // The tiles; a word uses each at most as often as it occurs here. The pool is not cut.
    std::string pool;
    // Each "?" of the pool is a blank, which stands for any one character. Without this a "?" is
    // an ordinary tile that spells only a "?" in a word, as in the window's anagram finder.
    bool blanks = false;
    // Only words that use every tile of the pool, blanks too (the exact anagrams). With a pattern:
    // only words in which the tiles spell every character that is not on the board.
    bool all = false;
    // Only words that hold every character of this text at least as often as it occurs in it
    // (a "?" here is an ordinary character). Empty: no condition.
    std::string contains;
    // Only words of these lengths (every character counts).
    LengthRange lengths = kSpellDefaultLengths;
    // Only words that this crossword pattern (match.h) matches; here its "?" is always a free
    // square, blanks or not. Its letters, digits, apostrophes and hyphens that stand for
    // themselves are on the board already: they are not taken from the pool; its other squares
    // and the characters its runs ("*") cover are spelled from it. A pattern that can only match
    // another length than `lengths` allows finds nothing. Spell throws PatternError for a
    // malformed one.
    std::optional<std::string> pattern;
};

// One word found, as the sink is given it.
struct SpelledWord {
    // The word as the dictionary holds it, and its rank; the text lives as long as the index.
    std::string_view word;
    std::size_t rank = 0;
    // The word with each character that a blank covers in its Latin-1 lower case (LowerCaseLatin1;
    // a character without a lower case, such as a hyphen, shows unchanged). Valid during the call.
    std::string_view shown;
};

using SpellSink = std::function<void(const SpelledWord& found)>;

// Gives `sink` every distinct word of `index` that the pool spells under the query's conditions,
// longest first, then in word order, and returns their number. How tiles cover a word: its
// characters are taken from the first to the last (with a pattern only those on its "?" squares);
// each takes a tile of its own character while the pool has one left, otherwise a blank; the word
// is spelled when the blanks suffice. So the pool's own tiles cover a word's characters from its
// start and blanks the rest: pool AB? spells BAA as BAa, the blank on the second A. An exception
// that the sink throws passes through.
std::size_t Spell(const WordIndex& index, const SpellQuery& query, const SpellSink& sink);

// How many words Spell would give.
std::size_t CountSpelled(const WordIndex& index, const SpellQuery& query);

}  // namespace quorvel
