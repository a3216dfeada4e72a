// The devices of cryptic wordplay: each walks the text's letters, or its runs of consecutive words,
// makes the letters a device reads there, and keeps those that the light (or the word list) takes.
#include "cryptic.h"

#include <algorithm>
#include <stdexcept>

#include "latin1.h"
#include "light_anagrams.h"

namespace quorvel {
namespace {

// Turns a clue text into candidate letter strings and keeps those that fit. ClueText splits the
// text into words and one joined string of letters; each device's walk cuts or picks from that
// string by position and hands its candidates, with a mask of the letters taken, to a Finder. A
// mask counts from the first letter of its first word and leaves apostrophes out. FindDevice and
// FindSoundsLike gather everything, then sort it and drop duplicates, while FindFodderAnagrams
// passes answers to a sink as they turn up and stops when told to.
bool InWord(char c) {
    return IsLatin1Letter(static_cast<unsigned char>(c)) || c == '\'';
}

// What the devices share: the text, the light, and the answers found so far.
class Finder {
  public:
    // Holds references, so the index, text and light must outlive it. The last length group is
    // taken as the longest, which relies on the groups being in ascending order.
    Finder(const WordIndex& index, Device device, const ClueText& text, const Light& light)
        : index_(index), device_(device), text_(text), light_(light) {
        const std::span<const WordIndex::SameLength> lengths = index.Lengths();
        longest_ = lengths.empty() ? 0 : lengths.back().length;
    }

    // Whether letters of this many could make an answer.
    bool Wanted(std::size_t length) const {
        // A light asks for exactly its number of squares; the limits on short and long answers
        // apply only without one.
        if (!light_.Empty()) return length == light_.Squares();
        return length >= kCrypticShortestAnswer && length <= longest_;
    }
    // The most letters an answer can have.
    std::size_t Longest() const { return light_.Empty() ? longest_ : light_.Squares(); }

    // Keeps `letters` as an answer when they fit; `taken` marks the letters of the text it takes
    // (the text's letters from Start(first)), of the words `first` to `last`.
    void Offer(std::string_view letters, std::size_t first, std::size_t last,
               const std::vector<bool>& taken) {
        std::optional<std::vector<std::uint32_t>> ranks = FitLetters(index_, light_, letters);
        if (ranks) answers_.push_back({device_, std::move(*ranks), Source(first, last, taken)});
    }

    // The words `first` to `last` with the letters taken in upper case.
    std::string Source(std::size_t first, std::size_t last, const std::vector<bool>& taken) const {
        std::string source;
        std::size_t at = 0;
        for (std::size_t k = first; k <= last; ++k) {
            if (k > first) source += ' ';
            for (const char c : text_.Shown(k)) {
                // An apostrophe is shown but has no place in the mask, so `at` moves on letters
                // alone: in "DON'T" the T is letter 3 though it is character 4. Letters beyond the
                // mask's end count as not taken.
                const bool letter = c != '\'';
                const bool upper = !letter || (at < taken.size() && taken[at]);
                source +=
                    upper ? c : static_cast<char>(LowerCaseLatin1(static_cast<unsigned char>(c)));
                if (letter) ++at;
            }
        }
        return source;
    }

    // Moves the answers out, so it is called once, as the last step.
    std::vector<CrypticAnswer> Answers() {
        SortAnswers(answers_);
        return std::move(answers_);
    }

    const ClueText& Text() const { return text_; }

  private:
    const WordIndex& index_;
    const Device device_;
    const ClueText& text_;
    const Light& light_;
    std::size_t longest_ = 0;
    std::vector<CrypticAnswer> answers_;
};

// The word of the text that letter `at` belongs to.
std::size_t WordAt(const ClueText& text, std::size_t at) {
    std::size_t k = 0;
    while (k + 1 < text.WordCount() && text.Start(k + 1) <= at)
        ++k;
    return k;
}

// The end of the text has to be tested first: WordAt would put it in the last word, and a stretch
// of whole words ending there would pass as hidden.
bool IsWordStart(const ClueText& text, std::size_t at) {
    if (at == text.Letters().size()) return true;
    return text.Start(WordAt(text, at)) == at;
}

// Tries each stretch from letter i up to but not including j. As j begins one letter past the end
// of i's word, every stretch crosses a word break. In "TABLE EDGE" with i = 1, TABLE ends at 5, so
// j begins at 6 and the first stretch is "ABLEE".
void FindHidden(Finder& finder, bool reversed) {
    const ClueText& text = finder.Text();
    const std::string& letters = text.Letters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::size_t first = WordAt(text, i);
        for (std::size_t j = text.Start(first) + text.LettersOf(first).size() + 1;
             j <= letters.size() && j - i <= finder.Longest(); ++j) {
            // It crosses the break after word `first`; taking whole words is no hiding.
            if (!finder.Wanted(j - i) || (IsWordStart(text, i) && IsWordStart(text, j))) continue;
            std::string run = letters.substr(i, j - i);
            if (reversed) std::reverse(run.begin(), run.end());
            // The mask stops at j, not at the end of the last word; Source shows the remaining
            // letters in lower case. Reading backwards takes the same letters, so the mask is the
            // same both ways.
            std::vector<bool> taken(j - text.Start(first), false);
            std::fill(taken.begin() + static_cast<std::ptrdiff_t>(i - text.Start(first)),
                      taken.end(), true);
            finder.Offer(run, first, WordAt(text, j - 1), taken);
        }
    }
}

// Calls `read(first, last, letters)` for each run of consecutive words, `letters` being theirs.
template <typename Read>
void ForEachRun(const ClueText& text, Read read) {
    // Single words count as runs, so three words give six. The letters passed on are a view into
    // the text's own string.
    for (std::size_t first = 0; first < text.WordCount(); ++first) {
        for (std::size_t last = first; last < text.WordCount(); ++last) {
            const std::size_t begin = text.Start(first);
            const std::size_t end = text.Start(last) + text.LettersOf(last).size();
            read(first, last, std::string_view(text.Letters()).substr(begin, end - begin));
        }
    }
}

// The letters of `run` at the places `pick` chooses (by place and run length).
template <typename Pick>
void OfferPicked(Finder& finder, std::size_t first, std::size_t last, std::string_view run,
                 Pick pick) {
    std::string letters;
    std::vector<bool> taken(run.size(), false);
    for (std::size_t i = 0; i < run.size(); ++i) {
        taken[i] = pick(i);
        if (taken[i]) letters += run[i];
    }
    if (finder.Wanted(letters.size())) finder.Offer(letters, first, last, taken);
}

// Each run is read twice, from its first letter and from its second: "ABCDE" offers "ACE" and
// "BD".
void FindAlternate(Finder& finder) {
    ForEachRun(finder.Text(), [&](std::size_t first, std::size_t last, std::string_view run) {
        for (const std::size_t odd : {0, 1})
            OfferPicked(finder, first, last, run, [odd](std::size_t i) { return i % 2 == odd; });
    });
}

// The first (or last) letter of each word of a run.
void FindEnds(Finder& finder, bool lastLetters) {
    const ClueText& text = finder.Text();
    ForEachRun(text, [&](std::size_t first, std::size_t last, std::string_view run) {
        std::vector<bool> ends(run.size(), false);
        for (std::size_t k = first; k <= last; ++k) {
            // Places are relative to the run, as OfferPicked counts them. In "DOG STAR" the first
            // letters are at 0 and 3, the last at 2 and 6. Every word has at least one letter, so
            // the size less one cannot wrap.
            const std::size_t start = text.Start(k) - text.Start(first);
            ends[lastLetters ? start + text.LettersOf(k).size() - 1 : start] = true;
        }
        OfferPicked(finder, first, last, run, [&ends](std::size_t i) { return ends[i]; });
    });
}

// A run is turned round as a whole, word order included: "DOG STAR" gives "RATSGOD".
void FindReversals(Finder& finder) {
    ForEachRun(finder.Text(), [&](std::size_t first, std::size_t last, std::string_view run) {
        const std::string backwards(run.rbegin(), run.rend());
        // A palindrome such as "LEVEL" would only offer the text itself as its answer.
        if (backwards == run || !finder.Wanted(run.size())) return;
        finder.Offer(backwards, first, last, std::vector<bool>(run.size(), true));
    });
}

}  // namespace

std::string_view DeviceName(Device device) {
    switch (device) {
        case Device::Anagram:
            return "Anagram";
        case Device::Hidden:
            return "Hidden";
        case Device::HiddenReversed:
            return "Hidden reversed";
        case Device::Alternate:
            return "Alternate letters";
        case Device::FirstLetters:
            return "First letters";
        case Device::LastLetters:
            return "Last letters";
        case Device::Reversal:
            return "Reversal";
        case Device::SoundsLike:
            return "Sounds like";
    }
    return {};
}

// Keeps the words as shown and their letters without apostrophes. "DON'T GO" gives the letters
// "DONTGO" and the starts 0, 4 and 6.
ClueText::ClueText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (!InWord(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        std::string letters;
        for (; i < text.size() && InWord(text[i]); ++i)
            if (text[i] != '\'') letters += text[i];
        // A stretch of apostrophes alone is no word; dropping it keeps the rule that each word has
        // a letter, on which FindEnds depends.
        if (letters.empty()) continue;
        shown_.emplace_back(text.substr(begin, i - begin));
        starts_.push_back(letters_.size());
        letters_ += letters;
    }
    // One start more than there are words: the end of the last word. An empty text has the single
    // start 0.
    starts_.push_back(letters_.size());
    if (letters_.size() > kClueLetterLimit) {
        throw std::length_error("a clue text holds at most " + std::to_string(kClueLetterLimit) +
                                " letters");
    }
}

// The sort brings answers with equal ranks together, which unique needs, and being stable it
// leaves the one found first in front, so that one's device and source survive.
void SortAnswers(std::vector<CrypticAnswer>& answers) {
    std::stable_sort(
        answers.begin(), answers.end(),
        [](const CrypticAnswer& a, const CrypticAnswer& b) { return a.ranks < b.ranks; });
    const auto same = [](const CrypticAnswer& a, const CrypticAnswer& b) {
        return a.ranks == b.ranks;
    };
    answers.erase(std::unique(answers.begin(), answers.end(), same), answers.end());
}

// Only devices that read the text by position are handled here; for the other two the result is
// empty.
std::vector<CrypticAnswer> FindDevice(const WordIndex& index, Device device, const ClueText& text,
                                      const Light& light) {
    Finder finder(index, device, text, light);
    switch (device) {
        case Device::Hidden:
        case Device::HiddenReversed:
            FindHidden(finder, device == Device::HiddenReversed);
            break;
        case Device::Alternate:
            FindAlternate(finder);
            break;
        case Device::FirstLetters:
        case Device::LastLetters:
            FindEnds(finder, device == Device::LastLetters);
            break;
        case Device::Reversal:
            FindReversals(finder);
            break;
        case Device::Anagram:
        case Device::SoundsLike:
            break;  // streamed, or needs the pronouncing dictionary: functions of their own
    }
    return finder.Answers();
}

// Looks up all the words in one call, then offers what sounds like word k against that word alone,
// so the lists must come back in the order of the words.
std::vector<CrypticAnswer> FindSoundsLike(const WordIndex& index, Pronunciations& sounds,
                                          const ClueText& text, const Light& light) {
    Finder finder(index, Device::SoundsLike, text, light);
    std::vector<std::string_view> words;
    for (std::size_t k = 0; k < text.WordCount(); ++k)
        words.push_back(text.Shown(k));
    const std::vector<std::vector<std::string>> alike = sounds.SoundsLike(words);
    for (std::size_t k = 0; k < text.WordCount(); ++k) {
        const std::vector<bool> all(text.LettersOf(k).size(), true);
        for (const std::string& word : alike[k])
            finder.Offer(word, k, k, all);
    }
    return finder.Answers();
}

// Returns false once a search was stopped. ForEachRun cannot be left early, so `more` turns the
// remaining runs into empty steps.
bool FindFodderAnagrams(const WordIndex& index, const ClueText& text, const Light& light,
                        const CrypticSink& sink, const LightProgressSink& progress) {
    const Finder finder(index, Device::Anagram, text, light);
    bool more = true;
    ForEachRun(text, [&](std::size_t first, std::size_t last, std::string_view run) {
        if (!more || !finder.Wanted(run.size())) return;
        // Without a light, a run of 7 letters is searched as the light "7".
        const Light into = light.Empty() ? Light::Parse(std::to_string(run.size())) : light;
        const std::string source = finder.Source(first, last, std::vector<bool>(run.size(), true));
        std::string answer;
        const auto found = [&](std::span<const std::uint32_t> ranks) {
            answer.clear();
            for (const std::uint32_t rank : ranks)
                answer += index.Word(rank);
            // Returning true skips this answer without ending the search.
            if (answer == run) return true;  // the fodder as it stands
            // Different runs can give the same words, and they are passed on each time: nothing is
            // sorted or filtered here.
            more = sink({Device::Anagram, {ranks.begin(), ranks.end()}, source});
            return more;
        };
        if (FindLightAnagrams(index, run, into, found, progress).stopped) more = false;
    });
    return more;
}

// Adds before it takes, so a letter just added can be taken out again: "STAR" plus "E" minus "T"
// is "SARE". Characters that are not letters are skipped in `plus` and `minus` but kept in
// `letters`.
std::string AddAndTakeLetters(std::string_view letters, std::string_view plus,
                              std::string_view minus) {
    std::string sum(letters);
    for (const char c : plus)
        if (IsLatin1Letter(static_cast<unsigned char>(c))) sum += c;
    for (const char c : minus) {
        if (!IsLatin1Letter(static_cast<unsigned char>(c))) continue;
        // The last occurrence goes, one for each letter of `minus`: "BANANA" less "A" is "BANAN".
        // Letters compare by code, so case matters.
        const std::size_t at = sum.rfind(c);
        if (at == std::string::npos) {
            throw MissingLetters(std::string("the letters hold too few ") + c + " to take out", c);
        }
        sum.erase(at, 1);
    }
    return sum;
}

}  // namespace quorvel
