// The data blocks compiled into the program: the built-in word list, ENGWORDS of kind RCDATA_1, and
// its levels. The list's text is taken into the object file as it stands, with the assembler's
// .incbin; what the build prepared of it is in the generated source beside.
#include <algorithm>
#include <iterator>

#include "builtin_words.h"
#include "dictionary.h"
#include "levels.h"

#ifndef QUORVEL_ENGWORDS_FILE
#error "QUORVEL_ENGWORDS_FILE must name the word list file"
#endif

__asm__(
    ".pushsection .rodata\n"
    ".balign 16\n"
    "quorvel_engwords_begin:\n"
    ".incbin \"" QUORVEL_ENGWORDS_FILE
    "\"\n"
    "quorvel_engwords_end:\n"
    ".popsection\n");

extern "C" const char quorvel_engwords_begin[];
extern "C" const char quorvel_engwords_end[];

namespace quorvel {
namespace {

struct Block {
    std::string_view name;
    std::string_view kind;
    const char* begin;
    const char* end;
};

class CompiledResources final : public ResourceLookup {
  public:
    std::optional<std::span<const char>> FindBlock(std::string_view name,
                                                   std::string_view kind) const override {
        static const Block blocks[] = {
            {kWordListBlock, kWordListKind, quorvel_engwords_begin, quorvel_engwords_end},
        };
        const auto* found = std::find_if(std::begin(blocks), std::end(blocks), [&](const Block& b) {
            return b.name == name && b.kind == kind;
        });
        if (found == std::end(blocks)) return std::nullopt;
        return std::span<const char>(found->begin, found->end);
    }
};

}  // namespace

std::span<const std::uint8_t> BuiltInLevels() {
    return PreparedBuiltInWords().index.levels;
}

const ResourceLookup& ProgramResources() {
    static const CompiledResources resources;
    return resources;
}

}  // namespace quorvel
