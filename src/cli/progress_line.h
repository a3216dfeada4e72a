// One line of progress on a terminal, for a search that runs long: shown in place, redrawn as the
// search goes on, and taken away at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace quorvel {

// A line of progress on `descriptor` (standard error), only when it is a terminal: a search that
// ends within `delay` shows nothing, and a pipe or a file never gets these lines.
class ProgressLine {
  public:
    explicit ProgressLine(int descriptor,
                          std::chrono::milliseconds delay = std::chrono::milliseconds(1000));
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Shows `text` (ASCII, shorter than a terminal's line) in place of the line shown, once
    // `delay` has passed since the start and a tenth of a second since the last time.
    void Show(std::string_view text);
    // Takes the line away, before other text goes to the same terminal; the next Show draws it
    // again.
    void Clear();

  private:
    using Clock = std::chrono::steady_clock;

    int descriptor_;
    bool terminal_;
    Clock::time_point due_;  // when the line may next be drawn
    std::size_t shown_ = 0;  // how many characters of the line are on the terminal
};

}  // namespace quorvel
