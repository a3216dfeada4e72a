// The built-in word list's text among the program's data blocks.
#include "resources.h"

#include <string>

namespace quorvel {

std::string_view BuiltInWordsText(const ResourceLookup& resources) {
    const auto block = resources.FindBlock(kWordListBlock, kWordListKind);
    if (!block) throw ResourceError("Resource " + std::string(kWordListBlock) + " not found");
    return {block->data(), block->size()};
}

}  // namespace quorvel
