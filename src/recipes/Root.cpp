/*
 * Looks up the shared state, the shell and its timeline on each call; no pointer is kept here.
 */
#include "recipes/Root.h"

#include "engine/Runtime.h"

namespace recipes {

RecipeState& state() {
    return engine::instanceOf<RecipeState>();
}

Host& host() {
    return engine::provided<Host>();
}

engine::Clip& root() {
    return host().root();
}

void blockInput(bool blocked) {
    root().child("hide_mc").visible = blocked;
}

}  // namespace recipes
