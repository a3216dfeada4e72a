// quorvel-find's usage text, which --help prints. Its numbers are the rules' own (query_rules.h,
// file_bytes.h): usage_test holds the text, and the manual page, to them.
#pragma once

#include <string_view>

namespace quorvel {

inline constexpr std::string_view kUsage = R"(Usage: quorvel-find [--dict FILE] COMMAND ARGUMENTS

Commands:
  anagram POOL [--by-last-letter] [--flowed]
      Every word of 2 to 12 letters that can be spelled from the letters of POOL, each used at
      most as often as it occurs there, in eleven groups by length, then the total line
      ("Total= " and the number of lines listed, headers and empty lines included).
      Only the first 25 characters of POOL count; the rest are dropped, as in the window.
      --by-last-letter  order each group by last letter, then first letter
      --flowed          print each group as one paragraph instead of one word a line
  pattern PATTERN
      Every word as long as PATTERN that agrees with it wherever PATTERN does not hold "?",
      then "Total=" and the count.
  fragment FRAGMENT (--ends | --inside | --starts)
      Every word that ends with FRAGMENT (--ends), holds it but does not begin with it
      (--inside), or begins with it and goes on (--starts), then "Total=" and the count.
  words [--show-level]
      The dictionary in word order, one word a line.
      --show-level  follow each word by a tab and its level (see --level), or "-" for none
  spell POOL [--blanks] [--all] [--contains LETTERS] [--min N] [--max N] [--pattern PATTERN]
        [--count] [--best [--show-score]] [--plus TEXT] [--minus TEXT]
      Every word that can be spelled from the characters of POOL, each used at most as often as
      it occurs there; one a line, longest first, then in word order. POOL holds at most 255
      characters, all of which count.
      --blanks             each "?" of POOL is a blank that stands for any one character;
                           the other characters of POOL cover a word from its start, blanks
                           the rest, and what blanks cover prints in lower case (AB?: BAa)
      --all                only words that use every character of POOL (with --pattern:
                           whose squares to fill take every character of POOL)
      --contains LETTERS   only words that hold every character of LETTERS, as often as there
      --min N, --max N     only words of N characters or more, or N or fewer (1 to 255;
                           defaults 2 and 25)
      --pattern PATTERN    only words that the crossword pattern PATTERN matches (see match);
                           its letters, digits, apostrophes and hyphens are on the board
                           already: only its other squares and what its "*" cover are
                           spelled from POOL
      --count              print only the number of words
      --best               the most common words first (see Ranking below)
      --show-score         with --best, follow each word by a tab and how often it occurs
                           in a million words of English, from the model (empty where the
                           model lacks the word)
      --plus TEXT, --minus TEXT   add the letters of TEXT to POOL, or take them out of it
                           (after --plus); POOL must hold them all
  match PATTERN [--min N] [--max N] [--count] [--best [--show-score]]
      Every word that the crossword pattern PATTERN matches whole, in word order, then "Total="
      and the count. In PATTERN, upper or lower case alike:
        A-Z 0-9 ' -  itself (an accented letter too)    ?    any one character
        *            any run of characters, none too    @    a vowel: A E I O U
        [ABC]        one of these characters            #    a letter A to Z but a vowel
        [^ABC]       any one character but these
        [A-F]        a range: one of the characters from A to F ([0-9], [A-Z0-9]); a "-"
                     first or last in a set is itself ([A-], [^-])
      Examples: C*T*N, [AEIOU]?[^AEIOU]*ING, @#@#@#@ (quote them for the shell).
      --min N, --max N     only words of N characters or more, or N or fewer (1 to 255)
      --count              print only the number of words
      --best, --show-score as for spell; the total line stays last
  phrase LETTERS [--max-words N] [--min-length N] [--contains WORDS] [--limit N]
         [--best [--show-score]] [--light LIGHT] [--plus TEXT] [--minus TEXT]
      Every way to write all the letters of LETTERS (at most 255; other characters are passed
      over) as dictionary words, a word as often as the letters allow; one anagram a line, its
      words in word order, each set of words once. An item of the dictionary that holds other
      characters than letters, apostrophes and hyphens (AC., R2D2, two words with a blank) is
      no word here. They print as they are found; when standard error is a terminal, a search
      that runs for more than a second shows there how many words it has tried and anagrams
      found, on one line cleared at the end.
      --max-words N        at most N words (1 to 255; default 3)
      --min-length N       words of at least N letters (1 to 255; default 2)
      --contains WORDS     only anagrams that hold these dictionary words (blank-separated)
      --limit N            stop after N anagrams (with --best: print the N best)
      --best               find them all, then print the best first, each with its words in
                           their most natural order (see Ranking below)
      --show-score         with --best, follow each anagram by a tab and its score
      --light LIGHT        only anagrams that fill the crossword light LIGHT (see Lights),
                           one word a slot, each printed as it fills the light (SET-UP), in
                           the light's order, so the same words may come in another order;
                           LETTERS must hold as many letters as LIGHT has squares, and
                           --max-words and --min-length do not go with it; with --best
                           each keeps the light's order
      --plus TEXT          add the letters of TEXT to LETTERS
      --minus TEXT         take the letters of TEXT out of LETTERS (after --plus); LETTERS
                           must hold them all
  hooks WORD [--best]
      The characters that make a dictionary word put before WORD, then those put after it, as
      two lines: "before:" and "after:", each character after a blank.
      --best               those that make the most common words first
  hidden TEXT [--reversed] [--light LIGHT] [--count] [--best]
      The words spelled by consecutive letters of TEXT that cross a break between its words
      (a word of TEXT itself is not hidden): MY THRONE hides MYTH. Each line is the answer, a
      tab, and the words of TEXT it comes from, the letters it takes in upper case and the
      others in lower case: MYTH<tab>MY THrone.
      --reversed           the words read backwards: LAG NAB hides BANG (laG NAB)
  alternate TEXT [--light LIGHT] [--count] [--best]
      The words that the odd letters, or the even letters, of consecutive words of TEXT
      spell: PLEATS gives PET (PlEaTs).
  initials TEXT [--last] [--light LIGHT] [--count] [--best]
      The words that the first letters of consecutive words of TEXT spell: APPLE NUT TREE
      gives ANT (Apple Nut Tree).
      --last               their last letters instead: SAW PALE END gives WED
  reverse TEXT [--light LIGHT] [--count] [--best]
      The words that consecutive words of TEXT spell backwards, unless they read the same:
      DOG STAR gives GOD (DOG) and RATS (STAR).
  sounds TEXT [--light LIGHT] [--count] [--best]
      The words that sound like a word of TEXT by one of its readings in the CMU pronouncing
      dictionary (the Debian package pocketsphinx-en-us, looked for in QUORVEL_CMUDICT_DIR
      when it is set, else in /usr/share/pocketsphinx/model/en-us): RIGHT sounds like RITE,
      WRIGHT and WRITE; READ, read two ways, like RED and REED.
  cryptic TEXT [--light LIGHT] [--best]
      Every device at once, each under its name (Anagram, Hidden, Hidden reversed, Alternate
      letters, First letters, Last letters, Reversal, Sounds like) with its answers indented,
      a blank line between devices; a device that finds nothing is left out. Anagram: each
      run of consecutive words of TEXT as fodder, with a light the anagrams into it of the
      runs of as many letters as it has squares, without one the one-word anagrams; the
      fodder as it stands is no answer. A missing pronouncing dictionary is told on standard
      error once the other devices are written.
    In these six commands TEXT is a clue text of at most 255 letters: only its letters count,
    its words are its runs of letters and apostrophes. The answers come one a line in word
    order, each once. Without a light an answer is one word of at least 3 letters (any
    length for sounds); with --light LIGHT it fills the light (see Lights), a word a slot,
    and prints as it does (RATS GOD).
      --count              print only the number of answers
      --best               the answers whose words are commonest first (each device's, in
                           cryptic; see Ranking below)
  define WORD... [--brief]
      What each WORD means, from WordNet 3.0: a line with the word, then for each of its base
      forms (GEESE: GOOSE; RUNNING: RUNNING and RUN) and parts of speech (noun, verb, adjective,
      adverb) a line with the two, then its numbered senses, the most used first, one a line:
      the gloss, its examples in double quotes, then "also:" and the sense's other words.
      A word WordNet does not know is told on standard error; the others are still written.
      WordNet's data (the Debian package wordnet-base) is looked for in WNSEARCHDIR when it is
      set, else in /usr/share/wordnet. define reads no word list.
      --brief              one line a word: the word, a tab, the gloss of its first sense

Lights (--light): the squares of an answer, or its lengths alone.
  ?A??? ?O???  ????-??  [PT]@##   squares as in match's PATTERN but for "*", and only letters
                                  stand for themselves; blanks part words, "-" the parts of a
                                  hyphenated word
  (5,5)  5,5  4-4  (3, 2-4)       the lengths (an enumeration), every square empty; a comma
                                  or blanks part words, "-" the parts of one
  A light holds at most 255 squares; a malformed one is bad use, with the place of the fault.

Options:
  --dict FILE   use the lines of FILE as the dictionary instead of the built-in word list
                ("-" reads standard input); they are upper-cased (the Latin-1 letters, accented
                ones too) and sorted, as when the window loads from the clipboard. A file
                larger than 1 GiB, or one with a NUL byte in its first 64 KiB that is not
                UTF-16, is refused (status 1); a file without words is searched all the same,
                with a word on standard error
  --level N     search only the words of level N or below, as if the dictionary held no
                others (N one of 10, 20, 35, 40 and 50; any command but define). A word's
                level is how common it is, after SCOWL: 10 the commonest words, 20 and 35
                common ones, 40 and 50 rarer ones up to those of a standard desk dictionary.
                A word of a --dict file takes the level of the same built-in word; a word
                with none is left out
  -h, --help    show this text
  --version     show the version
  --            end of options: what follows is an argument even if it begins with "-"

Ranking (--best): a phrase anagram scores by how likely its words are together in their best
order and how common they are (a language model: CMU Sphinx's English trigram model, the Debian
package pocketsphinx-en-us), each word's level where the model lacks the word, and how near its
words are to the words of LETTERS in WordNet; an anagram of only the words of LETTERS goes
last. Words rank by how common they are, by the model or else by their level. Without the
model (told once on standard error) the levels and WordNet rank. A --dict list that is not
English is ranked without the English model and WordNet, by levels and the number of words.
  --model FILE  rank with the n-gram model in FILE (ARPA text or Sphinx binary, of any
                language) instead; a file that is no model is refused (status 1)
  The model is looked for in QUORVEL_LANGUAGE_MODEL when it is set, else in
  /usr/share/pocketsphinx/model/en-us/en-us.lm.bin.

An option's value may also follow its name after "=": --dict=FILE, --min=3.

POOL, PATTERN, FRAGMENT, LETTERS, WORDS, WORD, TEXT and LIGHT are upper-cased as the window's
fields show them; the PATTERN of the pattern command and FRAGMENT need at least two characters.

Encodings: the arguments and the output follow the locale (LC_ALL, LC_CTYPE, LANG). Under a
UTF-8 locale they are UTF-8, and a character of an argument outside Latin-1 counts as one "?";
under any other locale bytes pass as they are. A --dict file is read as UTF-16 if it begins with
a byte-order mark or its zero bytes show it, as UTF-8 if it is valid UTF-8, and as Latin-1
otherwise.

Exit status: 0 done, 1 a file could not be read, the output not written, a word had no
definition, WordNet's data or the pronouncing dictionary is missing, or a language model was
refused, 2 bad use.
)";

}  // namespace quorvel
