#include "shell/Game.h"

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace shell {

void startGame() {
    auto root = std::make_shared<engine::Clip>(engine::Timeline("GameMain"));
    root->name = "root";
    engine::stage().add(root);
}

}  // namespace shell
