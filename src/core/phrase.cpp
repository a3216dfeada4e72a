// Phrase anagrams. The words that fit the phrase are gathered by their letters, so that words with
// the same letters are searched once and written out in turn; the search takes these groups in a
// fixed order, each next one at or after the last, so that each multiset comes once.
//
// How the search prunes: the letters left are ordered rarest first (by how many of the fitting
// words hold them), and each step takes a group that holds the first letter left, since some word
// must cover it; groups are ordered by that first letter, so those come first in the list of groups
// that still fit, a list each step narrows for the next. The last word is looked up by its letters
// in a hash table. Letter counts are packed into 64-bit lanes, a field per letter with a guard bit
// above it, so that "do these letters fit" is a subtraction and a mask.
#include "phrase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "light_anagrams.h"

namespace quorvel {
namespace {

// The letters of a text, by code.
struct Letters {
    std::array<std::uint32_t, 256> counts{};
    std::uint32_t total = 0;
};

Letters LettersOf(std::string_view text) {
    Letters letters;
    for (const char c : text) {
        if (!IsLatin1Letter(c)) continue;
        ++letters.counts[Code(c)];
        ++letters.total;
    }
    return letters;
}

// Whether a dictionary item can be a word of a phrase: one that holds other characters than
// letters, apostrophes and hyphens (an abbreviation such as AC., a number, two words with a blank
// between) is no word.
bool IsPhraseWord(std::string_view item) {
    return std::all_of(item.begin(), item.end(),
                       [](char c) { return IsLatin1Letter(c) || c == '\'' || c == '-'; });
}

// Takes `word`'s letters out of `from`; false when `from` lacks some.
bool TakeOut(Letters& from, const Letters& word) {
    for (std::size_t c = 0; c < from.counts.size(); ++c) {
        if (word.counts[c] > from.counts[c]) return false;
        from.counts[c] -= word.counts[c];
    }
    from.total -= word.total;
    return true;
}

// The ranks of the words that `contains` lists, their letters taken out of `left`; nothing when
// one is no dictionary word, is shorter than `shortest` letters or does not fit.
std::optional<std::vector<std::uint32_t>> TakeContained(const WordIndex& index,
                                                        std::string_view contains,
                                                        std::uint32_t shortest, Letters& left) {
    std::vector<std::uint32_t> ranks;
    for (const std::string_view word : ContainedWords(contains)) {
        const std::optional<std::size_t> rank = index.Rank(word);
        const Letters letters = LettersOf(word);
        if (!rank || !IsPhraseWord(word) || letters.total < shortest || !TakeOut(left, letters))
            return std::nullopt;
        ranks.push_back(static_cast<std::uint32_t>(*rank));
    }
    return ranks;
}

// --- The words that fit ------------------------------------------------------------------------

// The words whose letters are among those left, each with how often it holds each letter left.
// Letter slots are in search order: the rarest among these words first.
struct Candidates {
    std::vector<unsigned char> codes;   // the letter of each slot
    std::vector<std::uint32_t> totals;  // how many of it are left
    std::vector<std::uint32_t> ranks;
    std::vector<std::uint8_t> counts;  // codes.size() per word

    std::size_t Slots() const { return codes.size(); }
    const std::uint8_t* CountsOf(std::size_t word) const { return counts.data() + word * Slots(); }
};

// What the walk over the dictionary compares each word with.
struct Left {
    const Letters& letters;
    std::uint64_t letterSet = 0;
    std::uint32_t shortest = 1;
};

// Whether word `i` of `same` fits what is left, with `shortest` letters or more; then its count of
// each slot's letter goes to `into`. `used` is all zero before and after.
bool FitsLeft(const WordIndex::SameLength& same, std::size_t i, const Left& left,
              const std::vector<unsigned char>& codes, std::array<std::uint32_t, 256>& used,
              std::vector<std::uint8_t>& into) {
    if ((same.letterSets[i] & ~left.letterSet) != 0) return false;
    const std::string_view word = same.Text(i);
    if ((same.letterSets[i] & letter_set::kNotLetter) != 0 && !IsPhraseWord(word)) return false;
    bool fits = true;
    std::uint32_t letterCount = 0;
    for (const char c : word) {
        if (!IsLatin1Letter(c)) continue;
        ++letterCount;
        fits = fits && ++used[Code(c)] <= left.letters.counts[Code(c)];
    }
    fits = fits && letterCount >= left.shortest;
    if (fits) {
        for (const unsigned char c : codes)
            into.push_back(static_cast<std::uint8_t>(used[c]));
    }
    for (const char c : word)
        used[Code(c)] = 0;
    return fits;
}

// Puts the slots in search order: the letters that the fewest candidates hold first.
void OrderSlots(Candidates& found) {
    const std::size_t slots = found.Slots();
    std::vector<std::size_t> holders(slots, 0);
    for (std::size_t w = 0; w < found.ranks.size(); ++w)
        for (std::size_t s = 0; s < slots; ++s)
            holders[s] += found.CountsOf(w)[s] > 0 ? 1 : 0;
    std::vector<std::size_t> order(slots);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&holders](std::size_t a, std::size_t b) { return holders[a] < holders[b]; });
    Candidates sorted{{}, {}, found.ranks, {}};
    for (const std::size_t s : order) {
        sorted.codes.push_back(found.codes[s]);
        sorted.totals.push_back(found.totals[s]);
    }
    sorted.counts.reserve(found.counts.size());
    for (std::size_t w = 0; w < found.ranks.size(); ++w)
        for (const std::size_t s : order)
            sorted.counts.push_back(found.CountsOf(w)[s]);
    found = std::move(sorted);
}

// The candidates, unless `progress` stops the walk over the dictionary (a big one takes a while).
std::optional<Candidates> FindCandidates(const WordIndex& index, const Letters& letters,
                                         std::uint32_t shortest,
                                         const PhraseProgressSink& progress) {
    Candidates found;
    std::string twice;  // each letter as often as it is left, but twice at most: the letter set
    for (int c = 0; c < 256; ++c) {
        if (letters.counts[c] == 0) continue;
        found.codes.push_back(static_cast<unsigned char>(c));
        found.totals.push_back(letters.counts[c]);
        twice.append(std::min<std::size_t>(letters.counts[c], 2), static_cast<char>(c));
    }
    // Characters that are no letters are passed over: they rule no word out.
    const Left left{letters, LetterSetOf(twice) | letter_set::kNotLetter, shortest};
    std::array<std::uint32_t, 256> used{};
    std::uint64_t looked = 0;
    for (const WordIndex::SameLength& same : index.Lengths()) {
        if (same.length < shortest) continue;
        for (std::size_t i = 0; i < same.Count(); ++i) {
            if (FitsLeft(same, i, left, found.codes, used, found.counts))
                found.ranks.push_back(same.ranks[i]);
            if (++looked % kPhraseProgressStep == 0 && progress &&
                !progress({.wordsLooked = looked}))
                return std::nullopt;
        }
    }
    OrderSlots(found);
    return found;
}

// --- Groups of words with the same letters -----------------------------------------------------

// Group g holds the words ranks[first[g]] to ranks[first[g + 1] - 1], in word order, whose counts
// per slot are counts[g * slots...]. Groups are ordered by their first slot (`lowest`), then
// longest first: the order in which the search takes them.
struct Groups {
    std::size_t slots = 0;
    std::vector<std::uint8_t> counts;
    std::vector<std::uint32_t> letterCount;  // per group
    std::vector<std::uint32_t> lowest;
    std::vector<std::uint32_t> first{0};
    std::vector<std::uint32_t> ranks;

    std::size_t Count() const { return letterCount.size(); }
    const std::uint8_t* CountsOf(std::size_t g) const { return counts.data() + g * slots; }
};

std::uint32_t LowestSlot(const std::uint8_t* counts, std::size_t slots) {
    const auto* at = std::find_if(counts, counts + slots, [](std::uint8_t n) { return n > 0; });
    return static_cast<std::uint32_t>(at - counts);
}

Groups GroupCandidates(const Candidates& found) {
    const std::size_t slots = found.Slots();
    const std::size_t count = found.ranks.size();
    std::vector<std::uint32_t> lowest(count);
    std::vector<std::uint32_t> letterCount(count);
    for (std::size_t w = 0; w < count; ++w) {
        lowest[w] = LowestSlot(found.CountsOf(w), slots);
        letterCount[w] = std::accumulate(found.CountsOf(w), found.CountsOf(w) + slots, 0u);
    }
    const auto sameLetters = [&](std::uint32_t a, std::uint32_t b) {
        return std::equal(found.CountsOf(a), found.CountsOf(a) + slots, found.CountsOf(b));
    };
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (lowest[a] != lowest[b]) return lowest[a] < lowest[b];
        if (letterCount[a] != letterCount[b]) return letterCount[a] > letterCount[b];
        const int c = std::memcmp(found.CountsOf(a), found.CountsOf(b), slots);
        return c != 0 ? c < 0 : found.ranks[a] < found.ranks[b];
    });
    Groups groups;
    groups.slots = slots;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t w = order[k];
        if (k == 0 || !sameLetters(order[k - 1], w)) {
            if (k > 0) groups.first.push_back(static_cast<std::uint32_t>(k));
            groups.counts.insert(groups.counts.end(), found.CountsOf(w), found.CountsOf(w) + slots);
            groups.letterCount.push_back(letterCount[w]);
            groups.lowest.push_back(lowest[w]);
        }
        groups.ranks.push_back(found.ranks[w]);
    }
    if (count > 0) groups.first.push_back(static_cast<std::uint32_t>(count));
    return groups;
}

// --- Writing out -------------------------------------------------------------------------------

// Turns the groups a search chose into anagrams for the sink.
class Emitter {
  public:
    Emitter(const WordIndex& index, const Groups& groups, std::vector<std::uint32_t> contained,
            const PhraseQuery& query, const PhraseSink& sink, const PhraseProgressSink& progress)
        : index_(index),
          groups_(groups),
          contained_(std::move(contained)),
          limit_(query.limit),
          sink_(sink),
          progress_(progress) {}

    // Counts the words of group `g`, tried at some place of an anagram, and tells the progress
    // sink at every step. False once it says stop.
    bool Tried(std::uint32_t g) {
        tried_ += groups_.first[g + 1] - groups_.first[g];
        if (!progress_ || tried_ < nextProgress_) return true;
        nextProgress_ = tried_ + kPhraseProgressStep;
        outcome.stopped = !progress_({.wordsTried = tried_, .anagrams = outcome.anagrams});
        return !outcome.stopped;
    }

    // Every anagram that the groups `chosen` (in search order) make: a group chosen k times gives
    // each multiset of k of its words. False once the search must stop.
    bool Emit(std::span<const std::uint32_t> chosen) {
        picked_.resize(chosen.size());
        return Expand(chosen, 0, 0);
    }
    // The contained words alone, when they take every letter.
    bool EmitContainedOnly() { return Deliver(); }

    PhraseOutcome outcome;

  private:
    bool Expand(std::span<const std::uint32_t> chosen, std::size_t at, std::uint32_t from) {
        if (at == chosen.size()) return Deliver();
        const std::uint32_t g = chosen[at];
        // The same group again goes on from the word taken last, so each multiset comes once.
        std::uint32_t word = at > 0 && chosen[at - 1] == g ? from : groups_.first[g];
        for (; word < groups_.first[g + 1]; ++word) {
            picked_[at] = groups_.ranks[word];
            if (!Expand(chosen, at + 1, word)) return false;
        }
        return true;
    }

    bool Deliver() {
        ranks_.assign(picked_.begin(), picked_.end());
        ranks_.insert(ranks_.end(), contained_.begin(), contained_.end());
        std::sort(ranks_.begin(), ranks_.end());
        words_.clear();
        for (const std::uint32_t rank : ranks_)
            words_.push_back(index_.Word(rank));
        ++outcome.anagrams;
        const bool more = sink_({ranks_, words_}) && (!limit_ || outcome.anagrams < *limit_);
        outcome.stopped = !more;
        return more;
    }

    const WordIndex& index_;
    const Groups& groups_;
    const std::vector<std::uint32_t> contained_;
    const std::optional<std::uint64_t> limit_;
    const PhraseSink& sink_;
    const PhraseProgressSink& progress_;
    std::uint64_t tried_ = 0;
    std::uint64_t nextProgress_ = kPhraseProgressStep;
    std::vector<std::uint32_t> picked_;
    std::vector<std::uint32_t> ranks_;
    std::vector<std::string_view> words_;
};

// --- The search --------------------------------------------------------------------------------

// Where each slot's count sits in the packed 64-bit lanes: slot s in lane lane[s] from bit
// shift[s], as wide as its count needs plus the guard bit above it. A field never straddles lanes.
struct Layout {
    std::size_t lanes = 0;
    std::vector<std::uint32_t> lane;
    std::vector<std::uint32_t> shift;
    std::vector<std::uint64_t> guards;     // per lane
    std::vector<std::uint32_t> slotAtBit;  // lane * 64 + bit: the slot whose field holds the bit
};

Layout LayOut(const std::vector<std::uint32_t>& totals) {
    Layout layout;
    std::uint32_t bit = 64;
    for (std::size_t s = 0; s < totals.size(); ++s) {
        const auto width = static_cast<std::uint32_t>(std::bit_width(totals[s]) + 1);
        if (bit + width > 64) {
            ++layout.lanes;
            bit = 0;
            layout.guards.push_back(0);
            layout.slotAtBit.resize(layout.lanes * 64, 0);
        }
        const auto lane = static_cast<std::uint32_t>(layout.lanes - 1);
        layout.lane.push_back(lane);
        layout.shift.push_back(bit);
        layout.guards.back() |= std::uint64_t{1} << (bit + width - 1);
        for (std::uint32_t b = bit; b < bit + width; ++b)
            layout.slotAtBit[lane * 64 + b] = static_cast<std::uint32_t>(s);
        bit += width;
    }
    return layout;
}

// The search over letter counts packed into W lanes.
template <std::size_t W>
class Search {
  public:
    using Packed = std::array<std::uint64_t, W>;

    Search(const Groups& groups, const Layout& layout, Emitter& emitter, std::size_t maxWords)
        : groups_(groups),
          layout_(layout),
          emitter_(emitter),
          maxWords_(maxWords),
          lists_(maxWords),
          chosen_(maxWords) {
        std::copy(layout.guards.begin(), layout.guards.end(), guards_.begin());
        for (std::size_t g = 0; g < groups.Count(); ++g) {
            take_.push_back(Pack(groups.CountsOf(g)));
            exact_.push_back(Plus(take_.back(), guards_));
        }
        for (std::size_t slot = 0; slot <= groups.slots; ++slot) {
            slotEnd_.push_back(static_cast<std::uint32_t>(
                std::upper_bound(groups.lowest.begin(), groups.lowest.end(), slot) -
                groups.lowest.begin()));
        }
        FillTable();
    }

    // Every anagram of `totals` (a count per slot, `letterCount` in all).
    bool Run(const std::vector<std::uint32_t>& totals, std::uint32_t letterCount) {
        std::vector<std::uint8_t> counts(totals.begin(), totals.end());
        const Packed left = Plus(Pack(counts.data()), guards_);
        if (maxWords_ == 1) return LastWord(left, 0, 0);
        lists_[0].resize(groups_.Count());
        std::iota(lists_[0].begin(), lists_[0].end(), 0);
        return Step(left, letterCount, 0, lists_[0]);
    }

  private:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    Packed Pack(const std::uint8_t* counts) const {
        Packed packed{};
        for (std::size_t s = 0; s < groups_.slots; ++s)
            packed[layout_.lane[s]] |= std::uint64_t{counts[s]} << layout_.shift[s];
        return packed;
    }
    static Packed Plus(Packed a, const Packed& b) {
        for (std::size_t i = 0; i < W; ++i)
            a[i] += b[i];
        return a;
    }
    // `left` holds each field's guard bit; taking more than a field holds borrows that bit.
    bool Fits(const Packed& left, const Packed& take) const {
        std::uint64_t lost = 0;
        for (std::size_t i = 0; i < W; ++i)
            lost |= ~(left[i] - take[i]) & guards_[i];
        return lost == 0;
    }
    // Lane by lane: std::array's == calls memcmp, a tenth of the search's time.
    static bool Same(const Packed& a, const Packed& b) {
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < W; ++i)
            differ |= a[i] ^ b[i];
        return differ == 0;
    }
    static Packed Minus(Packed left, const Packed& take) {
        for (std::size_t i = 0; i < W; ++i)
            left[i] -= take[i];
        return left;
    }
    std::uint32_t FirstSlot(const Packed& left) const {
        for (std::size_t i = 0; i < W; ++i) {
            const std::uint64_t bits = left[i] & ~guards_[i];
            if (bits != 0) return layout_.slotAtBit[i * 64 + std::countr_zero(bits)];
        }
        return kNone;
    }

    std::size_t Hash(const Packed& key) const {
        std::uint64_t h = 0;
        for (std::size_t i = 0; i < W; ++i)
            h = (h ^ key[i]) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(h >> tableShift_);
    }
    void FillTable() {
        const std::size_t size = std::bit_ceil(2 * groups_.Count() + 2);
        tableShift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        table_.assign(size, kNone);
        for (std::size_t g = 0; g < groups_.Count(); ++g) {
            std::size_t at = Hash(exact_[g]);
            while (table_[at] != kNone)
                at = (at + 1) & (size - 1);
            table_[at] = static_cast<std::uint32_t>(g);
        }
    }
    // The group whose letters are exactly `left`, or kNone.
    std::uint32_t Find(const Packed& left) const {
        for (std::size_t at = Hash(left);; at = (at + 1) & (table_.size() - 1)) {
            if (table_[at] == kNone || Same(exact_[table_[at]], left)) return table_[at];
        }
    }

    // The last word: the group that is exactly what is left, at or after group `from`.
    bool LastWord(const Packed& left, std::size_t depth, std::uint32_t from) {
        const std::uint32_t g = Find(left);
        if (g == kNone || g < from) return true;
        chosen_[depth] = g;
        return emitter_.Emit({chosen_.data(), depth + 1});
    }

    // `list`: the groups at or after the last one chosen that fit `left`, in search order. The next
    // word must hold the first letter left, so it is among those at the front whose first letter
    // that is.
    bool Step(const Packed& left, std::uint32_t letterCount, std::size_t depth,
              std::span<const std::uint32_t> list) {
        const std::size_t wordsLeft = maxWords_ - depth;
        const std::uint32_t first = FirstSlot(left);
        // Every group of `list` fits, so none begins before `first`.
        for (std::size_t k = 0; k < list.size() && list[k] < slotEnd_[first]; ++k) {
            const std::uint32_t g = list[k];
            if (!emitter_.Tried(g)) return false;
            const Packed next = Minus(left, take_[g]);
            const std::uint32_t rest = letterCount - groups_.letterCount[g];
            chosen_[depth] = g;
            bool more = true;
            if (rest == 0) {
                more = emitter_.Emit({chosen_.data(), depth + 1});
            } else if (wordsLeft == 2) {
                more = LastWord(next, depth + 1, g);
            } else {
                more = Narrow(next, rest, depth + 1, list.subspan(k));
            }
            if (!more) return false;
        }
        return true;
    }

    // Goes on with the groups of `list` that fit `left`, unless the words left cannot hold so many
    // letters. With two words left, the next word is one of those whose first letter is the first
    // left (the last is looked up), so only they are narrowed: they stand together in `list`.
    bool Narrow(const Packed& left, std::uint32_t letterCount, std::size_t depth,
                std::span<const std::uint32_t> list) {
        std::vector<std::uint32_t>& narrowed = lists_[depth];
        narrowed.clear();
        if (maxWords_ - depth == 2) {
            const std::uint32_t first = FirstSlot(left);
            const std::uint32_t begin = first == 0 ? 0 : slotEnd_[first - 1];
            for (auto g = std::lower_bound(list.begin(), list.end(), begin);
                 g != list.end() && *g < slotEnd_[first]; ++g) {
                if (Fits(left, take_[*g])) narrowed.push_back(*g);
            }
            return Step(left, letterCount, depth, narrowed);
        }
        std::uint32_t longest = 0;
        for (const std::uint32_t g : list) {
            if (!Fits(left, take_[g])) continue;
            narrowed.push_back(g);
            longest = std::max(longest, groups_.letterCount[g]);
        }
        if (letterCount > (maxWords_ - depth) * longest) return true;
        return Step(left, letterCount, depth, narrowed);
    }

    const Groups& groups_;
    const Layout& layout_;
    Emitter& emitter_;
    const std::size_t maxWords_;
    Packed guards_{};
    std::vector<Packed> take_;   // per group: its counts
    std::vector<Packed> exact_;  // per group: what is left when it is all that is left
    // Per slot: the end of the groups whose first slot it is or one before; groups are in the
    // order of their first slot, so those of one slot stand together, and so in every list.
    std::vector<std::uint32_t> slotEnd_;
    std::vector<std::uint32_t> table_;
    unsigned tableShift_ = 0;
    std::vector<std::vector<std::uint32_t>> lists_;  // per depth
    std::vector<std::uint32_t> chosen_;
};

template <std::size_t W>
void RunSearch(const Groups& groups, const Candidates& found, const Layout& layout,
               Emitter& emitter, std::size_t maxWords, std::uint32_t letterCount) {
    Search<W>(groups, layout, emitter, maxWords).Run(found.totals, letterCount);
}

// Searches with the packed lanes that `layout` needs.
void SearchGroups(const Groups& groups, const Candidates& found, Emitter& emitter,
                  std::size_t maxWords, std::uint32_t letterCount) {
    const Layout layout = LayOut(found.totals);
    if (layout.lanes <= 1) {
        RunSearch<1>(groups, found, layout, emitter, maxWords, letterCount);
    } else if (layout.lanes <= 2) {
        RunSearch<2>(groups, found, layout, emitter, maxWords, letterCount);
    } else if (layout.lanes <= 4) {
        RunSearch<4>(groups, found, layout, emitter, maxWords, letterCount);
    } else if (layout.lanes <= 8) {
        RunSearch<8>(groups, found, layout, emitter, maxWords, letterCount);
    } else {
        // 255 letters take 6 lanes at most.
        throw std::length_error("a phrase holds too many different letters");
    }
}

// The anagrams into the query's light that hold the contained words, up to the limit.
PhraseOutcome FindIntoLight(const WordIndex& index, const PhraseQuery& query,
                            const PhraseSink& sink, const PhraseProgressSink& progress) {
    std::vector<std::uint32_t> contained;
    for (const std::string_view word : ContainedWords(query.contains)) {
        const std::optional<std::size_t> rank = index.Rank(word);
        if (!rank) return {};
        contained.push_back(static_cast<std::uint32_t>(*rank));
    }
    std::sort(contained.begin(), contained.end());
    PhraseOutcome outcome;
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> sorted;
    const auto take = [&](std::span<const std::uint32_t> ranks) {
        sorted.assign(ranks.begin(), ranks.end());
        std::sort(sorted.begin(), sorted.end());
        if (!std::includes(sorted.begin(), sorted.end(), contained.begin(), contained.end()))
            return true;
        words.clear();
        for (const std::uint32_t rank : ranks)
            words.push_back(index.Word(rank));
        ++outcome.anagrams;
        return sink({.ranks = ranks, .words = words}) &&
               !(query.limit && outcome.anagrams >= *query.limit);
    };
    const auto tell = [&](std::uint64_t tried) {
        return !progress || progress({.wordsTried = tried, .anagrams = outcome.anagrams});
    };
    outcome.stopped = FindLightAnagrams(index, query.letters, *query.light, take, tell).stopped;
    return outcome;
}

}  // namespace

std::size_t PhraseLetterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsLatin1Letter));
}

std::vector<std::string_view> ContainedWords(std::string_view contains) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < contains.size()) {
        const std::size_t end = std::min(contains.find(' ', at), contains.size());
        if (end > at) words.push_back(contains.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

PhraseOutcome FindPhraseAnagrams(const WordIndex& index, const PhraseQuery& query,
                                 const PhraseSink& sink, const PhraseProgressSink& progress) {
    Letters left = LettersOf(query.letters);
    if (left.total > kPhraseLetterLimit) {
        throw std::length_error("a phrase holds at most " + std::to_string(kPhraseLetterLimit) +
                                " letters");
    }
    if (query.limit && *query.limit == 0) return {0, true};
    if (query.light) return FindIntoLight(index, query, sink, progress);
    if (left.total == 0 || query.maxWords < 1) return {};
    const auto shortest = static_cast<std::uint32_t>(std::max(query.minLength, 1));
    std::optional<std::vector<std::uint32_t>> contained =
        TakeContained(index, query.contains, shortest, left);
    if (!contained || contained->size() > static_cast<std::size_t>(query.maxWords)) return {};
    const std::size_t wordsLeft = static_cast<std::size_t>(query.maxWords) - contained->size();
    const bool search = left.total > 0 && wordsLeft > 0;
    std::optional<Candidates> candidates =
        search ? FindCandidates(index, left, shortest, progress) : Candidates{};
    if (!candidates) return {0, true};
    const Candidates& found = *candidates;
    const Groups groups = GroupCandidates(found);
    Emitter emitter(index, groups, std::move(*contained), query, sink, progress);
    if (left.total == 0) {
        emitter.EmitContainedOnly();
    } else if (search && groups.Count() > 0) {
        // Every word has `shortest` letters or more, which bounds how many can be in an anagram.
        const std::size_t maxWords = std::min<std::size_t>(wordsLeft, left.total / shortest);
        SearchGroups(groups, found, emitter, maxWords, left.total);
    }
    return emitter.outcome;
}

}  // namespace quorvel
