// The language model's load as a process of its own: what --best adds to a search before it ranks
// anything (scripts/bench times it with hyperfine).
#include <cstdio>

#include "language_model.h"

int main() {
    quorvel::LanguageModel model;
    if (model.Load()) return 0;
    std::fprintf(stderr, "%s\n", model.MissingMessage().c_str());
    return 1;
}
