// The plain light, light anagrams and cryptic devices, and the checks of the engines against them.
#include "plain_crossword.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "light_anagrams.h"
#include "plain_word_games.h"
#include "printable.h"
#include "query_rules.h"
#include "word_order.h"

namespace quorvel::reference {
namespace {

using Words = std::vector<std::string>;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The cast keeps codes above 127 from turning negative where char is signed.
bool IsLetter(char c) {
    return IsLatin1Letter(static_cast<unsigned char>(c));
}

// Takes each character of `part` out of `whole`; false when one is not there.
bool TakeEach(std::string_view part, std::string& whole) {
    // A letter found is erased, so a repeated letter needs as many copies in `whole`: "AAB" out of
    // "ABC" takes one A and fails on the second. On failure `whole` stays partly emptied, so a
    // caller that tries again must hand over a copy.
    for (const char c : part) {
        const std::size_t at = whole.find(c);
        if (at == std::string::npos) return false;
        whole.erase(at, 1);
    }
    return true;
}

std::string Every() {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    return all;
}

// Blanks alone are cut, so tabs and carriage returns stay. Once a first non-blank is found, the
// search for the last one cannot fail.
std::string Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return "";
    return std::string(text.substr(begin, text.find_last_not_of(' ') + 1 - begin));
}

// --- The light ---------------------------------------------------------------------------------

// One token of a light of squares: a square (the characters it allows), a blank or a hyphen.
struct Token {
    char kind;  // 's', ' ' or '-'
    std::string allows;
};

// The characters a set allows, or nothing when it is malformed.
std::optional<std::string> SetAllows(std::string_view inside) {
    const bool negated = inside.starts_with('^');
    if (negated) inside.remove_prefix(1);
    // all_of is true of an empty range, so emptiness is tested on its own; that is what refuses
    // "[]" and "[^]".
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(), IsLetter)) return std::nullopt;
    if (!negated) return std::string(inside);
    std::string others;
    // A negated set lets through every other code, characters that are not letters included.
    // PlainFills tests for a letter separately, so they do no harm here.
    for (const char c : Every())
        if (inside.find(c) == std::string_view::npos) others += c;
    return others;
}

// Expects text already in upper case, as PlainParseLight makes it, and gives up at the first
// character or set it cannot read. The separators come out as tokens of their own; whether they
// stand in sensible places is left to SquaresLight.
std::optional<std::vector<Token>> SquareTokens(const std::string& text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '-') {
            // A run of blanks becomes one token, but hyphens are not merged, nor a blank with a
            // hyphen beside it. "A - B" therefore gives three separators in a row, which
            // SquaresLight refuses because the slots between them are empty.
            if (c != ' ' || tokens.empty() || tokens.back().kind != ' ') tokens.push_back({c, ""});
        } else if (c == '[') {
            const std::size_t end = text.find(']', i);
            if (end == std::string::npos) return std::nullopt;
            const auto allows = SetAllows(std::string_view(text).substr(i + 1, end - i - 1));
            if (!allows) return std::nullopt;
            tokens.push_back({'s', *allows});
            // Leaves `i` on the closing bracket, and the loop's own step then moves past it.
            i = end;
        } else if (IsLetter(c)) {
            tokens.push_back({'s', std::string(1, c)});
        } else if (c == '?' || c == '@' || c == '#') {
            const std::string vowels = "AEIOU";
            const std::string consonants = "BCDFGHJKLMNPQRSTVWXYZ";
            tokens.push_back({'s', c == '?' ? Every() : c == '@' ? vowels : consonants});
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// The last slot is always the one being filled, so there is one separator fewer than slots until
// the final '\0' evens them out. "AB-?" becomes a slot of two squares and a slot of one, with the
// separators '-' and '\0'.
std::optional<PlainLight> SquaresLight(const std::string& text) {
    const std::optional<std::vector<Token>> tokens = SquareTokens(text);
    if (!tokens) return std::nullopt;
    PlainLight light;
    light.slots.emplace_back();
    for (const Token& token : *tokens) {
        if (token.kind == 's') {
            light.slots.back().push_back(token.allows);
            continue;
        }
        // An empty slot here means a separator at the very start or right after another one. The
        // same test after the loop catches a separator at the end.
        if (light.slots.back().empty()) return std::nullopt;
        light.separators.push_back(token.kind);
        light.slots.emplace_back();
    }
    if (light.slots.back().empty()) return std::nullopt;
    light.separators.push_back('\0');
    return light;
}

// Numbers and what parts them: a comma or hyphen with blanks around it or not, or blanks alone.
std::optional<PlainLight> EnumerationLight(std::string text) {
    // The text must not be empty, which PlainParseLight makes sure of before calling. Brackets
    // around nothing leave an empty text, and the loop then refuses it for want of a number.
    if (text.front() == '(') {
        if (text.size() < 2 || text.back() != ')') return std::nullopt;
        text = Trimmed(text.substr(1, text.size() - 2));
    }
    PlainLight light;
    std::size_t i = 0;
    for (;;) {
        const std::size_t first = i;
        std::size_t number = 0;
        // Capping at 1000 keeps a long row of digits from overflowing or building a huge slot,
        // while the loop still reads past all of them.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            number = std::min<std::size_t>(number * 10 + (text[i] - '0'), 1000);
        // No digits means a foreign character or a separator with nothing after it, as in "3,"; a
        // slot of zero squares is refused too.
        if (i == first || number == 0) return std::nullopt;
        light.slots.emplace_back(number, Every());
        // Remembers where the digits ended. If no blank was skipped and neither comma nor hyphen
        // follows, as in "3X", nothing parts the number from what comes next and the light is
        // malformed.
        const std::size_t blanks = i;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size()) break;
        char separator = ' ';
        if (text[i] == ',' || text[i] == '-') {
            // A comma is stored as a blank, so "3,4" and "3 4" give the same light. "3, 4-2" gives
            // slots of 3, 4 and 2 with the separators ' ', '-' and '\0'.
            separator = text[i] == '-' ? '-' : ' ';
            ++i;
            while (i < text.size() && text[i] == ' ')
                ++i;
        } else if (i == blanks) {
            return std::nullopt;
        }
        light.separators.push_back(separator);
    }
    light.separators.push_back('\0');
    return light;
}

std::string PlainUpperCase(std::string_view text) {
    std::string upper;
    for (const char c : text)
        upper += static_cast<char>(UpperCaseLatin1(static_cast<unsigned char>(c)));
    return upper;
}

// --- The text and its answers ------------------------------------------------------------------

struct PlainText {
    // The two lists run in parallel: entry k of both is the same word, with its apostrophes in
    // `shown` and without them in `letters`.
    Words shown;
    Words letters;
};

PlainText WordsOf(std::string_view text) {
    PlainText words;
    std::string run;
    // Runs one step past the end so that a word standing last is stored as well. "DON'T GO" is
    // shown as DON'T and GO, with the letters DONT and GO. The case is kept as given, and the
    // devices compare the letters just as they stand.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (IsLetter(text[i]) || text[i] == '\'')) {
            run += text[i];
            continue;
        }
        std::string letters;
        for (const char c : run)
            if (IsLetter(c)) letters += c;
        // A run of apostrophes alone has no letters and makes no word, so no entry of `letters` is
        // ever empty.
        if (!letters.empty()) {
            words.shown.push_back(run);
            words.letters.push_back(letters);
        }
        run.clear();
    }
    return words;
}

// What every device needs: the words of the list, the light, the answers.
struct Search {
    // A word's position here is its rank, which RankOf looks up and Sorted orders the answers by.
    Words distinct;
    std::optional<PlainLight> light;
    std::size_t longest = 0;
    std::vector<PlainAnswer> answers;

    Search(const WordList& dictionary, const std::optional<PlainLight>& l)
        : distinct(PlainDistinctWords(dictionary)), light(l) {
        for (const std::string& w : distinct)
            longest = std::max(longest, w.size());
    }

    // A cheap test of length that the devices make before building a source. With a light the
    // total must match exactly, so (3,4) wants 7 letters; without one the longest listed word sets
    // the upper bound.
    bool Wanted(std::size_t length) const {
        if (light) return length == light->Squares();
        return length >= kCrypticShortestAnswer && length <= longest;
    }
    bool Listed(std::string_view word) const {
        return std::find(distinct.begin(), distinct.end(), word) != distinct.end();
    }
    // Cuts the letters at the slot lengths and demands that each piece both fill its slot and be
    // listed: THECAT into (3,3) gives THE and CAT. Without a light the letters must be one listed
    // word.
    std::optional<Words> Fit(const std::string& letters) const {
        if (!light) return Listed(letters) ? std::optional<Words>(Words{letters}) : std::nullopt;
        if (letters.size() != light->Squares()) return std::nullopt;
        Words words;
        std::size_t at = 0;
        for (std::size_t k = 0; k < light->slots.size(); ++k) {
            words.push_back(letters.substr(at, light->slots[k].size()));
            at += light->slots[k].size();
            if (!PlainFills(*light, k, words.back()) || !Listed(words.back())) return std::nullopt;
        }
        return words;
    }
    void Offer(const std::string& letters, const std::string& source) {
        // Letters that do not fit are dropped silently. The same words may be offered many times
        // from different places; Sorted settles that.
        if (auto words = Fit(letters)) answers.push_back({std::move(*words), source});
    }
    std::size_t RankOf(const std::string& word) const {
        return static_cast<std::size_t>(std::find(distinct.begin(), distinct.end(), word) -
                                        distinct.begin());
    }
    std::vector<PlainAnswer> Sorted() {
        const auto ranks = [this](const PlainAnswer& a) {
            std::vector<std::size_t> r;
            for (const std::string& w : a.words)
                r.push_back(RankOf(w));
            return r;
        };
        // Ranks compare slot by slot, so {2, 9} comes before {3, 1}. The sort has to be stable:
        // answers with the same words keep the order they were offered in, and the loop below
        // keeps the first source of each.
        std::stable_sort(
            answers.begin(), answers.end(),
            [&](const PlainAnswer& a, const PlainAnswer& b) { return ranks(a) < ranks(b); });
        std::vector<PlainAnswer> once;
        // Comparing with the last one kept is enough, because equal words have equal ranks and so
        // lie side by side after the sort.
        for (const PlainAnswer& a : answers)
            if (once.empty() || once.back().words != a.words) once.push_back(a);
        return once;
    }
};

// Words `first` to `last`, the letters whose flag is set in upper case (flags from the first
// word's first letter on), the others in lower case.
std::string SourceOf(const PlainText& text, std::size_t first, std::size_t last,
                     const std::vector<bool>& taken) {
    std::string source;
    // Counts letters, not characters, so an apostrophe uses up no flag. `taken` may stop at the
    // last taken letter; those beyond it are put in lower case. THE CAT with the flags 0, 1, 1, 1
    // gives "tHE Cat".
    std::size_t at = 0;
    for (std::size_t k = first; k <= last; ++k) {
        if (k > first) source += ' ';
        for (const char c : text.shown[k]) {
            if (c == '\'') {
                source += c;
            } else {
                source +=
                    at < taken.size() && taken[at] ? c : static_cast<char>(LowerCaseLatin1(c));
                ++at;
            }
        }
    }
    return source;
}

// The letters of words `first` to `last`.
std::string RunOf(const PlainText& text, std::size_t first, std::size_t last) {
    std::string run;
    for (std::size_t k = first; k <= last; ++k)
        run += text.letters[k];
    return run;
}

void PlainHidden(Search& search, const PlainText& text, bool reversed) {
    // Needs at least one word, or the last index would wrap round; PlainDevice returns before this
    // when the text has none.
    const std::string all = RunOf(text, 0, text.letters.size() - 1);
    std::vector<std::size_t> wordOf;  // by letter
    // Holds the letter position where each word starts, and the total length as well, so that a
    // position found here is a word boundary at either end of a piece.
    std::set<std::size_t> starts{all.size()};
    for (std::size_t k = 0; k < text.letters.size(); ++k) {
        starts.insert(wordOf.size());
        wordOf.insert(wordOf.end(), text.letters[k].size(), k);
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j <= all.size(); ++j) {
            // A piece must reach over a word boundary and must not consist of whole words. In THE
            // CAT the boundaries are 0, 3 and 6: letters 1 to 3, HEC, pass; 0 to 2 stay inside one
            // word; 0 to 5 are both words entire and are skipped.
            const bool crosses = wordOf[j - 1] != wordOf[i];
            const bool whole = starts.count(i) > 0 && starts.count(j) > 0;
            if (!crosses || whole || !search.Wanted(j - i)) continue;
            std::string letters = all.substr(i, j - i);
            // The letters alone are turned round; the flags below still mark them in the order of
            // the text.
            if (reversed) std::reverse(letters.begin(), letters.end());
            const std::size_t first = wordOf[i];
            std::size_t firstLetter = 0;
            for (std::size_t k = 0; k < first; ++k)
                firstLetter += text.letters[k].size();
            // SourceOf counts its flags from the first word shown, so the letters before that word
            // are subtracted. For HEC in A THE CAT the piece starts at letter 2 and its word at
            // letter 1, which sets flags 1 to 3 of four.
            std::vector<bool> taken(j - firstLetter, false);
            for (std::size_t t = i; t < j; ++t)
                taken[t - firstLetter] = true;
            search.Offer(letters, SourceOf(text, first, wordOf[j - 1], taken));
        }
    }
}

// Each run of consecutive words, its letters, and for each letter whether it ends or starts a word.
void ForEachRun(
    const PlainText& text,
    const std::function<void(std::size_t, std::size_t, const std::string&, const std::vector<bool>&,
                             const std::vector<bool>&)>& read) {
    // Single words count as runs too, so three words give six runs. A word of one letter is
    // flagged both as a start and as an end.
    for (std::size_t first = 0; first < text.letters.size(); ++first) {
        for (std::size_t last = first; last < text.letters.size(); ++last) {
            std::vector<bool> starts;
            std::vector<bool> ends;
            for (std::size_t k = first; k <= last; ++k) {
                for (std::size_t i = 0; i < text.letters[k].size(); ++i) {
                    starts.push_back(i == 0);
                    ends.push_back(i + 1 == text.letters[k].size());
                }
            }
            read(first, last, RunOf(text, first, last), starts, ends);
        }
    }
}

// `picked` needs a flag for each letter of `run`, since it is indexed without a check; the same
// flags then mark the source.
void OfferPicked(Search& search, const PlainText& text, std::size_t first, std::size_t last,
                 const std::string& run, const std::vector<bool>& picked) {
    std::string letters;
    for (std::size_t i = 0; i < run.size(); ++i)
        if (picked[i]) letters += run[i];
    if (search.Wanted(letters.size())) search.Offer(letters, SourceOf(text, first, last, picked));
}

void PlainSelections(Search& search, const PlainText& text, Device device) {
    ForEachRun(text, [&](std::size_t first, std::size_t last, const std::string& run,
                         const std::vector<bool>& starts, const std::vector<bool>& ends) {
        if (device == Device::Alternate) {
            // Both ways of alternating are tried: from ABCDE the first pass picks ACE and the
            // second BD.
            for (std::size_t odd = 0; odd < 2; ++odd) {
                std::vector<bool> picked(run.size());
                for (std::size_t i = 0; i < run.size(); ++i)
                    picked[i] = i % 2 == odd;
                OfferPicked(search, text, first, last, run, picked);
            }
        } else if (device == Device::FirstLetters || device == Device::LastLetters) {
            OfferPicked(search, text, first, last, run,
                        device == Device::FirstLetters ? starts : ends);
        } else if (device == Device::Reversal) {
            const std::string backwards(run.rbegin(), run.rend());
            // A run that reads the same backwards is no reversal and is left out.
            if (backwards != run && search.Wanted(run.size())) {
                search.Offer(backwards,
                             SourceOf(text, first, last, std::vector<bool>(run.size(), true)));
            }
        }
    });
}

// Two texts are anagrams of each other exactly when these results are equal, whatever blanks or
// apostrophes they hold.
std::string SortedLetters(std::string_view text) {
    std::string letters;
    for (const char c : text)
        if (IsLetter(c)) letters += c;
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Each word of `distinct` tried in each slot in turn, while the letters last.
std::vector<Words> LightAnagramsOver(const Words& distinct, std::string_view letters,
                                     const PlainLight& light) {
    const std::string wanted = SortedLetters(letters);
    std::vector<Words> found;
    Words chosen;
    // A std::function, because the lambda has to call itself by name. It goes depth first and
    // tries the words in list order at every slot, so `found` comes out in word order without a
    // sort.
    std::function<void(std::size_t, const std::string&)> fill = [&](std::size_t slot,
                                                                    const std::string& left) {
        if (slot == light.slots.size()) {
            // With all slots filled, letters left over mean that the words do not use up the
            // fodder, and the choice is dropped.
            if (left.empty()) found.push_back(chosen);
            return;
        }
        for (const std::string& word : distinct) {
            // A fresh copy for each word, because TakeEach may have removed some letters before it
            // fails.
            std::string rest = left;
            if (!PlainFills(light, slot, word) || !TakeEach(word, rest)) continue;
            chosen.push_back(word);
            fill(slot + 1, rest);
            chosen.pop_back();
        }
    };
    fill(0, wanted);
    return found;
}

void PlainFodder(Search& search, const PlainText& text) {
    ForEachRun(text, [&](std::size_t first, std::size_t last, const std::string& run,
                         const std::vector<bool>&, const std::vector<bool>&) {
        if (!search.Wanted(run.size())) return;
        const std::string source = SourceOf(text, first, last, std::vector<bool>(run.size(), true));
        std::vector<Words> anagrams;
        if (search.light) {
            // These words already fill the light and come from the list, so they go straight into
            // the answers below rather than through Offer, which would cut and check them again.
            anagrams = LightAnagramsOver(search.distinct, run, *search.light);
        } else {
            for (const std::string& w : search.distinct)
                if (w.size() == run.size() && std::all_of(w.begin(), w.end(), IsLetter) &&
                    SortedLetters(w) == SortedLetters(run))
                    anagrams.push_back({w});
        }
        for (const Words& words : anagrams) {
            std::string joined;
            for (const std::string& w : words)
                joined += w;
            // The fodder as it stands is not its own anagram. The words are compared joined, so
            // for THE CAT into (3,3) the answer THE CAT is dropped, while CAT THE would stay.
            if (joined != run) search.answers.push_back({words, source});
        }
    });
}

// --- Telling differences -----------------------------------------------------------------------

std::string Listed(const std::vector<PlainAnswer>& answers) {
    std::string out;
    for (const PlainAnswer& a : answers) {
        out += "\n  ";
        for (const std::string& w : a.words)
            out += support::Printable(w) + " ";
        out += "from " + support::Printable(a.source);
    }
    return out;
}

// Ranks become words so that both sides compare as PlainAnswer. The order is kept as found, and so
// a wrong order shows up as a difference too.
std::vector<PlainAnswer> EngineAnswers(const WordIndex& index, std::vector<CrypticAnswer> found) {
    std::vector<PlainAnswer> answers;
    for (const CrypticAnswer& a : found) {
        PlainAnswer plain{{}, a.source};
        for (const std::uint32_t rank : a.ranks)
            plain.words.emplace_back(index.Word(rank));
        answers.push_back(std::move(plain));
    }
    return answers;
}

}  // namespace

std::size_t PlainLight::Squares() const {
    std::size_t squares = 0;
    for (const auto& slot : slots)
        squares += slot.size();
    return squares;
}

std::optional<PlainLight> PlainParseLight(std::string_view typed) {
    // Upper case comes before parsing, so that letters typed small inside a set or a square match
    // the word list like capitals.
    const std::string text = Trimmed(PlainUpperCase(typed));
    if (text.empty()) return std::nullopt;
    std::optional<PlainLight> light =
        IsDigit(text[0]) || text[0] == '(' ? EnumerationLight(text) : SquaresLight(text);
    // The limit is on the squares of all slots together and applies to both ways of writing a
    // light.
    if (light && light->Squares() > kLightSquareLimit) return std::nullopt;
    return light;
}

bool PlainFills(const PlainLight& light, std::size_t slot, std::string_view word) {
    const std::vector<std::string>& squares = light.slots[slot];
    if (word.size() != squares.size()) return false;
    // The letter test is needed besides the set: a '?' square allows all 256 codes, yet must not
    // take an apostrophe or a digit. `slot` has to be a valid index, as it is not checked.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (!IsLetter(word[i]) || squares[i].find(word[i]) == std::string::npos) return false;
    return true;
}

std::vector<Words> PlainLightAnagrams(const WordList& dictionary, std::string_view letters,
                                      const PlainLight& light) {
    return LightAnagramsOver(PlainDistinctWords(dictionary), letters, light);
}

std::vector<PlainAnswer> PlainDevice(const WordList& dictionary, Device device,
                                     std::string_view text,
                                     const std::optional<PlainLight>& light) {
    Search search(dictionary, light);
    const PlainText words = WordsOf(text);
    if (words.letters.empty()) return {};
    if (device == Device::Hidden || device == Device::HiddenReversed) {
        PlainHidden(search, words, device == Device::HiddenReversed);
    } else if (device == Device::Anagram) {
        PlainFodder(search, words);
    } else {
        // Takes the alternate, first-letter, last-letter and reversal devices. SoundsLike would
        // match no branch in there and give no answers.
        PlainSelections(search, words, device);
    }
    return search.Sorted();
}

std::vector<PlainAnswer> PlainSoundsLike(const WordList& dictionary, std::string_view readings,
                                         std::string_view text,
                                         const std::optional<PlainLight>& light) {
    // The words are views into `readings`, which therefore has to stay alive while this list is in
    // use.
    std::vector<std::pair<std::string_view, std::string>> lines;  // word, reading
    for (std::size_t at = 0; at < readings.size();) {
        // The last line may lack a line break: the end is then the size of the text, and the step
        // past it ends the loop.
        const std::size_t end = std::min(readings.find('\n', at), readings.size());
        const std::string_view line = readings.substr(at, end - at);
        at = end + 1;
        const std::size_t blank = line.find(' ');
        // Skips empty lines and lines without a reading, and guarantees a word of at least one
        // character for the back() below.
        if (blank == std::string_view::npos || blank == 0) continue;
        std::string_view word = line.substr(0, blank);
        const std::size_t open = word.find('(');
        // A numbered variant is filed under its plain word, so "read(2) R EH D" adds a second
        // reading of "read". A word that begins with the bracket is left whole.
        if (word.back() == ')' && open != std::string_view::npos && open > 0)
            word = word.substr(0, open);
        std::string reading = Trimmed(line.substr(blank));
        // Trimmed cuts blanks alone, so the carriage return of a line ending in "\r\n", and blanks
        // before it, have to go here or equal readings would compare unequal.
        while (!reading.empty() && (reading.back() == '\r' || reading.back() == ' '))
            reading.pop_back();
        if (!reading.empty()) lines.emplace_back(word, reading);
    }
    Search search(dictionary, light);
    const PlainText words = WordsOf(text);
    for (std::size_t k = 0; k < words.shown.size(); ++k) {
        std::string asked;
        // The readings are matched in lower case as they stand, with the apostrophes of the word
        // shown kept.
        for (const char c : words.shown[k])
            asked += static_cast<char>(LowerCaseLatin1(c));
        // A word may have several readings, and sharing any one of them is enough to sound alike.
        std::set<std::string> said;
        for (const auto& [word, reading] : lines)
            if (word == asked) said.insert(reading);
        Words alike;
        for (const auto& [word, reading] : lines) {
            if (word == asked || said.count(reading) == 0) continue;
            const std::string upper = PlainUpperCase(word);
            // A word that shares two readings would turn up twice; it is kept once, in the order
            // of the lines.
            if (std::find(alike.begin(), alike.end(), upper) == alike.end()) alike.push_back(upper);
        }
        const std::vector<bool> all(words.letters[k].size(), true);
        for (const std::string& word : alike)
            search.Offer(word, SourceOf(words, k, k, all));
    }
    return search.Sorted();
}

std::optional<std::string> LightDifference(std::string_view typed, const Words& words) {
    const std::optional<PlainLight> plain = PlainParseLight(typed);
    std::optional<Light> light;
    try {
        light = Light::Parse(typed);
    } catch (const PatternError&) {
    }
    if (!plain || !light) {
        if (plain.has_value() == light.has_value()) return std::nullopt;
        return "light " + support::Printable(typed) +
               (light ? " is read, but plainly malformed" : " is refused");
    }
    const std::span<const Light::Slot> slots = light->Slots();
    std::string shape = "light " + support::Printable(typed) + " reads as " + light->Enumeration();
    if (slots.size() != plain->slots.size()) return shape + ": another number of slots";
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // The shape is compared before any word is tried, so a wrong length or separator is
        // reported as such and not as a puzzling word.
        if (slots[k].length != plain->slots[k].size() || slots[k].separator != plain->separators[k])
            return shape + ": slot " + std::to_string(k) + " differs";
        for (const std::string& word : words) {
            if (light->Fills(k, word) != PlainFills(*plain, k, word))
                return shape + ": slot " + std::to_string(k) + " and word " +
                       support::Printable(word);
        }
    }
    return std::nullopt;
}

std::optional<std::string> LightAnagramsDifference(const WordIndex& index,
                                                   const WordList& dictionary,
                                                   std::string_view letters,
                                                   std::string_view typedLight) {
    // `typedLight` must be well formed: the parser throws PatternError on a malformed light, and
    // the plain light below is dereferenced without a check.
    const Light light = Light::Parse(typedLight);
    std::vector<Words> found;
    FindLightAnagrams(index, letters, light, [&](std::span<const std::uint32_t> ranks) {
        Words words;
        for (const std::uint32_t rank : ranks)
            words.emplace_back(index.Word(rank));
        found.push_back(std::move(words));
        return true;
    });
    const std::vector<Words> expected =
        PlainLightAnagrams(dictionary, letters, *PlainParseLight(typedLight));
    // The comparison minds the order as well as the words, so the engine has to report its
    // anagrams in word order.
    if (found == expected) return std::nullopt;
    std::vector<PlainAnswer> got, wanted;
    // The sources are left empty; the answers are wrapped just so that Listed can print them.
    for (const Words& w : found)
        got.push_back({w, ""});
    for (const Words& w : expected)
        wanted.push_back({w, ""});
    return "anagrams of " + support::Printable(letters) + " into " +
           support::Printable(typedLight) + ": found" + Listed(got) + "\nexpected" + Listed(wanted);
}

std::optional<std::string> DeviceDifference(const WordIndex& index, const WordList& dictionary,
                                            Device device, std::string_view text,
                                            std::string_view typedLight) {
    // An empty text stands for no light: a default Light on the engine's side and nullopt on the
    // plain one.
    const Light light = typedLight.empty() ? Light() : Light::Parse(typedLight);
    const ClueText clue(text);
    std::vector<CrypticAnswer> found;
    if (device == Device::Anagram) {
        FindFodderAnagrams(index, clue, light, [&found](const CrypticAnswer& a) {
            found.push_back(a);
            return true;
        });
        // The plain answers come in word order, so those gathered one at a time through the
        // callback have to be sorted before the two lists can be compared.
        SortAnswers(found);
    } else {
        found = FindDevice(index, device, clue, light);
    }
    const std::optional<PlainLight> plainLight =
        typedLight.empty() ? std::nullopt : PlainParseLight(typedLight);
    const std::vector<PlainAnswer> got = EngineAnswers(index, std::move(found));
    const std::vector<PlainAnswer> expected = PlainDevice(dictionary, device, text, plainLight);
    if (got == expected) return std::nullopt;
    return std::string(DeviceName(device)) + " in " + support::Printable(text) + " into " +
           support::Printable(typedLight) + ": found" + Listed(got) + "\nexpected" +
           Listed(expected);
}

}  // namespace quorvel::reference
