// Phrase anagrams ranked on more than one thread: a search finds them on its own thread and queues
// them here; helper threads rank them in blocks, and so does the search's thread whenever a block
// waits. Ranked, they come back to the search's thread in the order they were found, so what it
// keeps and shows is the same whichever thread ranked them, and however many there are.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

#include "language_model.h"
#include "ranking.h"
#include "word_index.h"

namespace quorvel {

// How many helpers a crew takes where the caller does not say: one fewer than the machine's
// threads, at most three (each keeps its own table of pairs).
unsigned DefaultRankingHelpers();

class RankingCrew {
  public:
    // One anagram ranked, given back on the caller's thread: its words as found, and ranked. The
    // ranked phrase may be moved from.
    using Take = std::function<void(std::span<const std::uint32_t> found, RankedPhrase& ranked)>;

    // Ranks as PhraseRanker(index, model, meaning) does; the index and the model must outlive the
    // crew. `helpers` threads are started at once (0: everything is ranked on the caller's
    // thread, as it is queued). `take` receives every anagram ranked.
    RankingCrew(const WordIndex& index, const LanguageModel* model, PhraseMeaning meaning,
                Take take, unsigned helpers = DefaultRankingHelpers());
    // Stops the helpers and waits for them (each within a few anagrams); what is still queued is
    // dropped.
    ~RankingCrew();
    RankingCrew(const RankingCrew&) = delete;
    RankingCrew& operator=(const RankingCrew&) = delete;

    // Queues an anagram found (its words' ranks, in any order); hands those ranked by now to
    // `take`. An exception thrown while ranking passes through here or Flush or Finish.
    void Add(std::span<const std::uint32_t> words);
    // Sends the anagrams queued to be ranked without waiting for more, and hands those ranked by
    // now to `take`: for a search whose anagrams come slowly.
    void Flush();
    // Ranks every anagram queued, handing each to `take`; the crew can take more after.
    void Finish();

  private:
    struct Block {
        std::vector<std::uint32_t> words;  // the anagrams' words one after another
        std::vector<std::uint32_t> ends;   // where each anagram's words end
        std::vector<RankedPhrase> ranked;
        enum class State { Queued, Ranking, Ranked } state = State::Queued;
    };

    void Send();
    static void RankOne(Block& block, PhraseRanker& ranker, std::stop_token stop = {});
    void RankWaiting(std::unique_lock<std::mutex>& lock, std::size_t leave);
    void TakeRanked(std::unique_lock<std::mutex>& lock);
    void Help(std::stop_token stop);

    const WordIndex& index_;
    const LanguageModel* model_;
    const PhraseMeaning meaning_;
    Take take_;
    PhraseRanker own_;
    std::unique_ptr<Block> filling_;
    std::size_t blockSize_ = 1;  // grows to kBlockSize: the first anagrams go at once
    std::vector<std::unique_ptr<Block>> spare_;  // the caller's, to fill again

    std::mutex mutex_;
    std::condition_variable_any queued_;         // a block to rank, or the crew stops
    std::condition_variable ranked_;             // a helper ranked a block
    std::deque<std::unique_ptr<Block>> blocks_;  // oldest first
    std::exception_ptr failure_;
    // Last: the helpers are joined in the destructor's body, before any member goes.
    std::vector<std::jthread> helpers_;
};

}  // namespace quorvel
