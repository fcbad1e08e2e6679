#pragma once

namespace shell {

/// Puts the root on the running game's stage, which starts it.
void startGame();

}  // namespace shell
