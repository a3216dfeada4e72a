// What the program sets up on its application object around the making of its window: its
// desktop entry before, its icon once the window is on screen. Shared by main() and the start-up
// benchmark, which must start the same way.
#pragma once

#include <functional>
#include <thread>

class QWidget;

namespace quorvel {

// Has the font system read its configuration and its cache of the installed fonts on a thread of
// its own, from the moment it is made: the window's first text needs them, and reading them (a
// third of the time to a painted window) goes on while the application connects to the display.
// Made before the application object; Wait before the window is made.
class FontSetUpMeanwhile {
  public:
    FontSetUpMeanwhile();
    ~FontSetUpMeanwhile() { Wait(); }
    FontSetUpMeanwhile(const FontSetUpMeanwhile&) = delete;
    FontSetUpMeanwhile& operator=(const FontSetUpMeanwhile&) = delete;

    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

// The desktop entry the windows are tied to (the menu entry and the taskbar's grouping).
void SetUpApplication();

// The program's icon, given to every window once `window` has been painted for the first time:
// the title bar shows it a moment after the window appears, which does not wait for the icon's
// images to be read.
void SetIconAfterFirstPaint(QWidget* window);

// Runs `work` once, as soon as `window` has been painted for the first time and the event loop
// is back: for what the first frame does not show.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace quorvel
