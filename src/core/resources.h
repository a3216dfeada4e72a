// The data blocks carried inside the program, found by name and kind: the built-in word list.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace quorvel {

// Raised when a data block the program needs is not in it.
class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Finds a data block carried inside the program by its name and kind.
class ResourceLookup {
  public:
    virtual ~ResourceLookup() = default;
    virtual std::optional<std::span<const char>> FindBlock(std::string_view name,
                                                           std::string_view kind) const = 0;
};

// The blocks compiled into this program: the built-in word list.
const ResourceLookup& ProgramResources();

// The name and kind of the built-in word list.
inline constexpr std::string_view kWordListBlock = "ENGWORDS";
inline constexpr std::string_view kWordListKind = "RCDATA_1";

// The text of the built-in word list, one word a line. Throws ResourceError "Resource ENGWORDS not
// found" when the program does not carry it.
std::string_view BuiltInWordsText(const ResourceLookup& resources);

}  // namespace quorvel
