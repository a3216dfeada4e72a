// The fast anagram finder held to the plain one, for the tests and the fuzz targets alike: the same
// pool over the same dictionary must give the same three texts and leave the same length groups,
// item for item, sorted or not alike. Plain C++, for any test framework.
#pragma once

#include <string>
#include <string_view>

#include "anagram.h"
#include "dictionary.h"
#include "wordlist.h"

namespace quorvel::reference {

class FinderAgreement {
  public:
    FinderAgreement();

    // How the fast finder (over `index`, made from `dictionary`) and the plain finder (over
    // `dictionary`) differ for `pool`: the first difference in words, or empty when they agree.
    // The fast finder runs twice, into fresh texts and into texts kept from call to call, as the
    // window keeps them from keystroke to keystroke. Both finders' groups are kept too, so that
    // what one run leaves behind (unsorted groups after a run by last letter) meets the next.
    std::string Disagreement(std::string_view pool, bool byLastLetter, const WordList& dictionary,
                             const WordIndex& index);

  private:
    WordListSet fast_;
    WordListSet plain_;
    AnagramLists reused_;
};

}  // namespace quorvel::reference
