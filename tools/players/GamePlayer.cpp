/*
 * Sends mode 1 to the step game and modes 2 and 3 to recipes A and B.
 */
#include "players/GamePlayer.h"

namespace players {

void GamePlayer::playMode(int mode) {
    if (mode > 1) return playRecipe(mode == 2 ? recipes::Recipe::A : recipes::Recipe::B);
    chooseStepGame();
    playToTheEnd();
}

void GamePlayer::leaveMode(int mode) {
    tap(mode == 1 ? "root.main.btnReplay" : "root.play_again_btn");
    pressPlay();
}

}  // namespace players
