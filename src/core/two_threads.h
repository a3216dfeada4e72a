// Work split in two halves, done at once on this thread and a second one where one can be had: the
// big loads of a word list.
#pragma once

#include <system_error>
#include <thread>

namespace quorvel {

// Calls work(0) and work(1): for `big` work at once, on this thread and another, where a second
// thread can be had; else one after the other.
template <typename Work>
void OnTwoThreads(bool big, Work work) {
    if (big && std::thread::hardware_concurrency() > 1) {
        try {
            const std::jthread other(work, 1);
            work(0);
            return;  // `other` is joined here
        } catch (const std::system_error&) {
            // No thread could be started: both halves on this one.
        }
    }
    work(0);
    work(1);
}

}  // namespace quorvel
