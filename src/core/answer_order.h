// The cryptic devices' answers best first: the answers whose words are commonest first, by the
// language model (or the words' levels where it lacks them), as --best orders single words; and
// how common an answer is, as the Crossword page shows it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "cryptic.h"
#include "language_model.h"
#include "word_index.h"

namespace quorvel {

// Sorts `answers` by the sum of their words' CommonnessLog10 (`model` loaded, or nullptr for the
// levels alone), the highest first; equal ones keep their order, which is word order.
void SortAnswersBestFirst(std::vector<CrypticAnswer>& answers, const WordIndex& index,
                          const LanguageModel* model);

// How common an answer of these words (ranks in `index`) is: how often its rarest word occurs in a
// million words of running text, by `model` (loaded); nullopt when the model lacks one of them.
std::optional<double> AnswerOccurrencesPerMillion(const WordIndex& index,
                                                  const LanguageModel& model,
                                                  std::span<const std::uint32_t> ranks);

}  // namespace quorvel
