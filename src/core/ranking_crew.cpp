// The caller's thread queues anagrams in blocks and takes them back ranked, oldest first; a helper
// takes the oldest block that waits, and the caller ranks one itself whenever the helpers are more
// than a block behind: with one helper the two share the ranking, the search being the caller's
// smaller part.
#include "ranking_crew.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace quorvel {
namespace {

// Anagrams a block holds at most: small enough that a helper looks at its stop often and the
// caller's rows keep coming, big enough that the lock is taken rarely.
constexpr std::size_t kBlockSize = 512;
// A helper looks at its stop token every so many anagrams.
constexpr std::size_t kAnagramsBetweenLooks = 64;
constexpr unsigned kMostHelpers = 3;

}  // namespace

unsigned DefaultRankingHelpers() {
    const unsigned threads = std::thread::hardware_concurrency();
    return threads > 1 ? std::min(threads - 1, kMostHelpers) : 0;
}

RankingCrew::RankingCrew(const WordIndex& index, const LanguageModel* model, PhraseMeaning meaning,
                         Take take, unsigned helpers)
    : index_(index),
      model_(model),
      meaning_(std::move(meaning)),
      take_(std::move(take)),
      own_(index, model, meaning_),
      filling_(std::make_unique<Block>()) {
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            helpers_.emplace_back([this](std::stop_token stop) { Help(stop); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the caller ranks what they would have
        }
    }
}

RankingCrew::~RankingCrew() {
    // All asked first, so that they stop at once; a helper waiting for a block is woken by its
    // token (its wait is given it).
    for (std::jthread& helper : helpers_)
        helper.request_stop();
    helpers_.clear();  // joined
}

void RankingCrew::Add(std::span<const std::uint32_t> words) {
    Block& block = *filling_;
    block.words.insert(block.words.end(), words.begin(), words.end());
    block.ends.push_back(static_cast<std::uint32_t>(block.words.size()));
    if (block.ends.size() >= blockSize_) Send();
}

void RankingCrew::Flush() {
    if (!filling_->ends.empty()) return Send();
    std::unique_lock lock(mutex_);
    TakeRanked(lock);
}

void RankingCrew::Finish() {
    if (!filling_->ends.empty()) Send();
    std::unique_lock lock(mutex_);
    while (!blocks_.empty()) {
        RankWaiting(lock, 0);
        TakeRanked(lock);
        if (blocks_.empty()) break;
        // The oldest is a helper's: wait for it, or for a block it leaves.
        ranked_.wait(lock, [this] {
            return failure_ || blocks_.front()->state == Block::State::Ranked ||
                   std::any_of(blocks_.begin(), blocks_.end(), [](const auto& block) {
                       return block->state == Block::State::Queued;
                   });
        });
    }
    TakeRanked(lock);  // rethrows a helper's failure
}

// The block filled goes to the queue; the caller ranks the oldest itself when the helpers are
// behind by more than this one, and ranks the first few small blocks at once, so that the first
// anagrams come back without waiting for a helper to wake.
void RankingCrew::Send() {
    std::unique_ptr<Block> next;
    {
        std::unique_lock lock(mutex_);
        filling_->state = Block::State::Queued;
        blocks_.push_back(std::move(filling_));
        if (!spare_.empty()) {
            next = std::move(spare_.back());
            spare_.pop_back();
        }
        if (!helpers_.empty()) queued_.notify_one();
        RankWaiting(lock, helpers_.empty() || blockSize_ < kBlockSize ? 0 : 1);
        TakeRanked(lock);
    }
    filling_ = next ? std::move(next) : std::make_unique<Block>();
    blockSize_ = std::min(blockSize_ * 2, kBlockSize);
}

void RankingCrew::RankOne(Block& block, PhraseRanker& ranker, std::stop_token stop) {
    block.ranked.resize(block.ends.size());
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < block.ends.size(); ++i) {
        if (i % kAnagramsBetweenLooks == 0 && stop.stop_requested()) return;
        const std::uint32_t end = block.ends[i];
        ranker.Rank(std::span(block.words).subspan(start, end - start), block.ranked[i]);
        start = end;
    }
}

// Ranks the blocks that wait, oldest first, on the caller's thread, until `leave` wait.
void RankingCrew::RankWaiting(std::unique_lock<std::mutex>& lock, std::size_t leave) {
    for (;;) {
        const auto isQueued = [](const auto& block) {
            return block->state == Block::State::Queued;
        };
        if (static_cast<std::size_t>(std::count_if(blocks_.begin(), blocks_.end(), isQueued)) <=
            leave)
            return;
        const auto waiting = std::find_if(blocks_.begin(), blocks_.end(), isQueued);
        Block& block = **waiting;
        block.state = Block::State::Ranking;
        lock.unlock();
        RankOne(block, own_);
        lock.lock();
        block.state = Block::State::Ranked;
    }
}

// Hands the blocks ranked at the front of the queue to `take`, oldest first.
void RankingCrew::TakeRanked(std::unique_lock<std::mutex>& lock) {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    while (!blocks_.empty() && blocks_.front()->state == Block::State::Ranked) {
        std::unique_ptr<Block> block = std::move(blocks_.front());
        blocks_.pop_front();
        lock.unlock();
        std::uint32_t start = 0;
        for (std::size_t i = 0; i < block->ends.size(); ++i) {
            const std::uint32_t end = block->ends[i];
            take_(std::span(block->words).subspan(start, end - start), block->ranked[i]);
            start = end;
        }
        block->words.clear();
        block->ends.clear();
        lock.lock();
        spare_.push_back(std::move(block));
    }
}

void RankingCrew::Help(std::stop_token stop) {
    std::optional<PhraseRanker> ranker;  // made on the first block: a search may need none
    std::unique_lock lock(mutex_);
    for (;;) {
        Block* block = nullptr;
        queued_.wait(lock, stop, [&] {
            const auto waiting = std::find_if(
                blocks_.begin(), blocks_.end(),
                [](const auto& queued) { return queued->state == Block::State::Queued; });
            block = waiting != blocks_.end() ? waiting->get() : nullptr;
            return block != nullptr;
        });
        if (stop.stop_requested()) return;
        block->state = Block::State::Ranking;
        lock.unlock();
        try {
            if (!ranker) ranker.emplace(index_, model_, meaning_);
            RankOne(*block, *ranker, stop);
        } catch (...) {
            lock.lock();
            failure_ = std::current_exception();
            block->state = Block::State::Ranked;
            ranked_.notify_all();
            return;
        }
        lock.lock();
        block->state = Block::State::Ranked;
        ranked_.notify_all();
    }
}

}  // namespace quorvel
