// The sources of --best and the orders and texts it makes of words.
#include "best_first.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "ranking.h"
#include "word_games.h"

namespace quorvel {

RankingSources::RankingSources(std::optional<std::string> modelFile, const WordIndex& index)
    : named_(std::move(modelFile)),
      english_(IsEnglishList(index)),
      model_(named_.value_or(LanguageModelPath())) {}

const LanguageModel* RankingSources::Model() {
    if (!named_ && !english_) return nullptr;
    if (named_ && access(named_->c_str(), F_OK) != 0)
        throw std::runtime_error(*named_ + ": no such file");
    if (model_.Load()) return &model_;
    // Told once: the next call finds the same and says nothing.
    if (!told_)
        std::fprintf(stderr, "quorvel-find: %s; ranked without it\n",
                     model_.MissingMessage().c_str());
    told_ = true;
    return nullptr;
}

std::string OccurrencesText(const LanguageModel* model, std::string_view word) {
    const std::optional<double> perMillion =
        model != nullptr ? OccurrencesPerMillion(*model, word) : std::nullopt;
    return perMillion ? PerMillionText(*perMillion) : std::string();
}

}  // namespace quorvel
