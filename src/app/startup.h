// What the program sets up on its application object before the window is made: its desktop
// entry and its icon. Shared by main() and the start-up benchmark, which must start the same way.
#pragma once

namespace quorvel {

void SetUpApplication();

}  // namespace quorvel
