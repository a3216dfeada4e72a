// The ranking in process, over the installed model and WordNet: the model's load, and every
// phrase anagram of a search ranked and sorted (THEMEANINGOFLIFE in five words, 142,841 of them),
// on the search's thread or shared with helpers, the search alone beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary.h"
#include "language_model.h"
#include "phrase.h"
#include "ranking.h"
#include "ranking_crew.h"
#include "session.h"

namespace quorvel {
namespace {

constexpr std::string_view kLetters = "THEMEANINGOFLIFE";

PhraseQuery FiveWords() {
    PhraseQuery query;
    query.letters = kLetters;
    query.maxWords = 5;
    return query;
}

const WordIndex& BuiltInIndex() {
    static Session session = [] {
        Session s;
        s.LoadBuiltInWords(ProgramResources());
        return s;
    }();
    return session.Index();
}

// The model loaded and the letters' meaning, or nothing (the run skipped) without a model.
std::optional<PhraseMeaning> LoadedMeaning(benchmark::State& state, LanguageModel& model) {
    if (!model.Load()) {
        state.SkipWithError(model.MissingMessage().c_str());
        return std::nullopt;
    }
    Definitions wordnet;
    return MeaningOf(kLetters, &model, &wordnet);
}

void ModelLoad(benchmark::State& state) {
    for (auto _ : state) {
        LanguageModel model;
        benchmark::DoNotOptimize(model.Load());
    }
}
BENCHMARK(ModelLoad)->Unit(benchmark::kMillisecond);

// Anagrams found and counted, not ranked.
void SearchAlone(benchmark::State& state) {
    const WordIndex& index = BuiltInIndex();
    const PhraseQuery query = FiveWords();
    for (auto _ : state) {
        std::uint64_t found = 0;
        FindPhraseAnagrams(index, query, [&](const PhraseAnagram&) {
            ++found;
            return true;
        });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(SearchAlone)->Unit(benchmark::kMillisecond);

// Found, each ranked as it comes, then sorted best first; the model loaded once before.
void SearchRankedAndSorted(benchmark::State& state) {
    const WordIndex& index = BuiltInIndex();
    LanguageModel model;
    const std::optional<PhraseMeaning> meaning = LoadedMeaning(state, model);
    if (!meaning) return;
    const PhraseQuery query = FiveWords();
    for (auto _ : state) {
        PhraseRanker ranker(index, &model, *meaning);
        std::vector<RankedPhrase> ranked;
        FindPhraseAnagrams(index, query, [&](const PhraseAnagram& anagram) {
            ranked.push_back(ranker.Rank(anagram.ranks));
            return true;
        });
        SortBestFirst(ranked);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(SearchRankedAndSorted)->Unit(benchmark::kMillisecond);

// The same, ranked by a crew of so many helpers besides the search's thread (0: all on it).
void SearchRankedByCrew(benchmark::State& state) {
    const WordIndex& index = BuiltInIndex();
    LanguageModel model;
    const std::optional<PhraseMeaning> meaning = LoadedMeaning(state, model);
    if (!meaning) return;
    const PhraseQuery query = FiveWords();
    const auto helpers = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        std::vector<RankedPhrase> ranked;
        RankingCrew crew(
            index, &model, *meaning,
            [&](std::span<const std::uint32_t>, RankedPhrase& phrase) {
                ranked.push_back(std::move(phrase));
            },
            helpers);
        FindPhraseAnagrams(index, query, [&](const PhraseAnagram& anagram) {
            crew.Add(anagram.ranks);
            return true;
        });
        crew.Finish();
        SortBestFirst(ranked);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(SearchRankedByCrew)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
