// The cryptic devices' answers best first: the answers whose words are commonest first, by the
// language model (or the words' levels where it lacks them), as --best orders single words.
#pragma once

#include <vector>

#include "cryptic.h"
#include "language_model.h"
#include "word_index.h"

namespace quorvel {

// Sorts `answers` by the sum of their words' CommonnessLog10 (`model` loaded, or nullptr for the
// levels alone), the highest first; equal ones keep their order, which is word order.
void SortAnswersBestFirst(std::vector<CrypticAnswer>& answers, const WordIndex& index,
                          const LanguageModel* model);

}  // namespace quorvel
