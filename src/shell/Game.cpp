#include "shell/Game.h"

#include "engine/Runtime.h"
#include "shell/GameMain.h"

namespace shell {

void startGame() {
    engine::stage().emplace<GameMain>();
}

}  // namespace shell
