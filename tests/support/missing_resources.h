// A program that carries no data blocks, as when the word list was left out of the build.
#pragma once

#include "dictionary.h"

namespace quorvel::fakes {

class MissingResources final : public ResourceLookup {
  public:
    std::optional<std::span<const char>> FindBlock(std::string_view,
                                                   std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace quorvel::fakes
