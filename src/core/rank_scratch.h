// Room for the ranks of the words that pass a search's first test, kept from group to group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quorvel {

// Room for the ranks of the words of one length that pass a first test, written before they are
// read. Nothing is cleared or kept when it grows, so that a short-lived process touches only the
// pages it writes: each first touch of a page costs a fault, dear on a virtual machine.
class RankScratch {
  public:
    std::uint32_t* Room(std::size_t count) {
        if (count > room_) {
            ranks_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
            room_ = count;
        }
        return ranks_.get();
    }

  private:
    std::unique_ptr<std::uint32_t[]> ranks_;
    std::size_t room_ = 0;
};

}  // namespace quorvel
