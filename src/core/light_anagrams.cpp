// Anagrams into a light. The light is fitted inside the search: each slot has its own candidates,
// the words of its length that its squares allow and the letters can spell. The slots are filled in
// the light's order, each choice narrowing the candidates of the slots after it (a slot left with
// none ends that branch); the last slot's word is looked up by the letters left.
#include "light_anagrams.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "latin1.h"

namespace quorvel {
namespace {

// The distinct letters of the phrase, each a place in a count: what a word's letters are kept as.
struct Alphabet {
    std::array<int, 256> place{};  // by code: its place, or -1
    std::string totals;            // how many of each the phrase holds, a byte each
    std::uint64_t letterSet = 0;   // the phrase's letter set, each letter twice at most

    // `word`'s counts by place; false when it holds a character that is no letter of the phrase,
    // or a letter more often than the phrase.
    bool CountsOf(std::string_view word, std::string& counts) const {
        counts.assign(totals.size(), '\0');
        for (const char c : word) {
            const int at = place[Code(c)];
            if (at < 0 ||
                ++counts[static_cast<std::size_t>(at)] > totals[static_cast<std::size_t>(at)])
                return false;
        }
        return true;
    }
};

Alphabet AlphabetOf(std::string_view letters) {
    Alphabet alphabet;
    alphabet.place.fill(-1);
    std::string twice;
    for (const char c : letters) {
        if (!IsLatin1Letter(c)) continue;
        int& at = alphabet.place[Code(c)];
        if (at < 0) {
            at = static_cast<int>(alphabet.totals.size());
            alphabet.totals += '\0';
        }
        const char count = ++alphabet.totals[static_cast<std::size_t>(at)];
        if (count <= 2) twice += c;
    }
    alphabet.letterSet = LetterSetOf(twice);
    return alphabet;
}

// The words that may fill one slot: their ranks in word order, and their counts, one string of
// the alphabet's size each, back to back.
struct Candidates {
    std::vector<std::uint32_t> ranks;
    std::string counts;
};

Candidates CandidatesOf(const WordIndex& index, const Light& light, std::size_t slot,
                        const Alphabet& alphabet) {
    Candidates found;
    const WordIndex::SameLength* same = index.WordsOfLength(light.Slots()[slot].length);
    if (same == nullptr) return found;
    std::string counts;
    for (std::size_t i = 0; i < same->Count(); ++i) {
        if ((same->letterSets[i] & ~alphabet.letterSet) != 0) continue;
        const std::string_view word = same->Text(i);
        if (!alphabet.CountsOf(word, counts) || !light.Fills(slot, word)) continue;
        found.ranks.push_back(same->ranks[i]);
        found.counts += counts;
    }
    return found;
}

class Search {
  public:
    Search(const WordIndex& index, const Light& light, const Alphabet& alphabet,
           const LightAnagramSink& sink, const LightProgressSink& progress)
        : sink_(sink),
          progress_(progress),
          width_(alphabet.totals.size()),
          slots_(light.Slots().size()) {
        for (std::size_t k = 0; k < slots_; ++k)
            all_.push_back(CandidatesOf(index, light, k, alphabet));
        for (std::size_t w = 0; w < all_.back().ranks.size(); ++w)
            last_[all_.back().counts.substr(w * width_, width_)].push_back(all_.back().ranks[w]);
        lists_.assign(slots_, std::vector<std::vector<std::uint32_t>>(slots_));
        chosen_.resize(slots_);
    }

    LightAnagramOutcome Run(const std::string& totals) {
        for (std::size_t k = 0; k + 1 < slots_; ++k) {
            std::vector<std::uint32_t>& list = lists_[0][k];
            for (std::uint32_t w = 0; w < all_[k].ranks.size(); ++w)
                list.push_back(w);
        }
        Fill(0, totals);
        return outcome_;
    }

  private:
    std::string_view CountsOf(std::size_t slot, std::uint32_t w) const {
        return std::string_view(all_[slot].counts).substr(w * width_, width_);
    }
    static bool Fits(std::string_view counts, std::string_view left) {
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > left[i]) return false;
        return true;
    }

    // Fills slot `depth` and those after it from `left`; false once the search must stop.
    bool Fill(std::size_t depth, const std::string& left) {
        if (depth + 1 == slots_) return Last(left);
        for (const std::uint32_t w : lists_[depth][depth]) {
            if (++outcome_.wordsTried % kLightProgressStep == 0 && progress_ &&
                !progress_(outcome_.wordsTried)) {
                outcome_.stopped = true;
                return false;
            }
            std::string next = left;
            const std::string_view counts = CountsOf(depth, w);
            for (std::size_t i = 0; i < width_; ++i)
                next[i] = static_cast<char>(next[i] - counts[i]);
            chosen_[depth] = all_[depth].ranks[w];
            if (Narrow(depth + 1, next) && !Fill(depth + 1, next)) return false;
        }
        return true;
    }

    // The candidates of the slots from `depth` on (but the last) that fit `left`; false when a
    // slot has none.
    bool Narrow(std::size_t depth, std::string_view left) {
        for (std::size_t k = depth; k + 1 < slots_; ++k) {
            std::vector<std::uint32_t>& narrowed = lists_[depth][k];
            narrowed.clear();
            for (const std::uint32_t w : lists_[depth - 1][k])
                if (Fits(CountsOf(k, w), left)) narrowed.push_back(w);
            if (narrowed.empty()) return false;
        }
        return true;
    }

    bool Last(const std::string& left) {
        const auto found = last_.find(left);
        if (found == last_.end()) return true;
        for (const std::uint32_t rank : found->second) {
            chosen_.back() = rank;
            ++outcome_.anagrams;
            if (!sink_(chosen_)) {
                outcome_.stopped = true;
                return false;
            }
        }
        return true;
    }

    const LightAnagramSink& sink_;
    const LightProgressSink& progress_;
    const std::size_t width_;
    const std::size_t slots_;
    std::vector<Candidates> all_;  // per slot
    std::unordered_map<std::string, std::vector<std::uint32_t>>
        last_;                                                    // the last slot's, by counts
    std::vector<std::vector<std::vector<std::uint32_t>>> lists_;  // per depth, per slot
    std::vector<std::uint32_t> chosen_;
    LightAnagramOutcome outcome_;
};

}  // namespace

LightAnagramOutcome FindLightAnagrams(const WordIndex& index, std::string_view letters,
                                      const Light& light, const LightAnagramSink& sink,
                                      const LightProgressSink& progress) {
    const Alphabet alphabet = AlphabetOf(letters);
    std::size_t total = 0;
    for (const char count : alphabet.totals)
        total += static_cast<unsigned char>(count);
    if (light.Empty() || total != light.Squares()) return {};
    return Search(index, light, alphabet, sink, progress).Run(alphabet.totals);
}

}  // namespace quorvel
