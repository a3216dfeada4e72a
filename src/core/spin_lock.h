// A lock for work of a fraction of a microsecond that threads often want at once: a waiter spins
// a moment instead of sleeping, where a sleep and its wake-up would cost far more than the wait.
#pragma once

#include <atomic>
#include <thread>

namespace quorvel {

class SpinLock {
  public:
    void lock() {
        for (unsigned tries = 0; flag_.test_and_set(std::memory_order_acquire); ++tries) {
            // Read, not written, while it is held: the holder's cache line stays put.
            while (flag_.test(std::memory_order_relaxed)) {
                if (++tries < kSpins) {
                    Pause();
                } else {
                    std::this_thread::yield();  // held long (a model being read): give way
                }
            }
        }
    }
    bool try_lock() { return !flag_.test_and_set(std::memory_order_acquire); }
    void unlock() { flag_.clear(std::memory_order_release); }

  private:
    static constexpr unsigned kSpins = 1000;

    // Tells the processor that this is a wait: the other thread of its core goes on meanwhile.
    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    std::atomic_flag flag_;
};

}  // namespace quorvel
