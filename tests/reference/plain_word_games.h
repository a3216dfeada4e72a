// The companion's word games written out step by step over the dictionary's strings, as plainly as
// possible: the reference that the rack search (spell), the phrase anagrams and the hooks are
// checked against, and the checks themselves, shared by the tests and the fuzz target.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hooks.h"
#include "phrase.h"
#include "spell.h"
#include "word_index.h"
#include "wordlist.h"

namespace quorvel::reference {

// The dictionary's items in word order (a stable sort, so equal items keep their order), each text
// once: its first copy.
std::vector<std::string> PlainDistinctWords(const WordList& dictionary);

struct PlainSpelled {
    std::string word;
    std::string shown;
    bool operator==(const PlainSpelled&) const = default;
};

// Each distinct word tried in turn against a copy of the pool: its free squares first to last
// take the first unused tile of their character, else a blank; then the conditions.
std::vector<PlainSpelled> PlainSpell(const WordList& dictionary, const SpellQuery& query);

// Every multiset of distinct words, each chosen at or after the one before, whose letters use up
// the phrase's; those that hold the `contains` words kept. Each anagram's words in word order;
// the anagrams sorted. `limit` plays no part.
std::vector<std::vector<std::string>> PlainPhraseAnagrams(const WordList& dictionary,
                                                          const PhraseQuery& query);

Hooks PlainHooks(const WordList& dictionary, std::string_view word);

// The checks: nothing when the engine over `index` (built from `dictionary`) agrees with the plain
// model, otherwise what differs.
std::optional<std::string> SpellDifference(const WordIndex& index, const WordList& dictionary,
                                           const SpellQuery& query);
// The same anagrams, each once, each in word order; under a limit, the first of them.
std::optional<std::string> PhraseDifference(const WordIndex& index, const WordList& dictionary,
                                            const PhraseQuery& query);
std::optional<std::string> HooksDifference(const WordIndex& index, const WordList& dictionary,
                                           std::string_view word);

}  // namespace quorvel::reference
