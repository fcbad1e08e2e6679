/*
 * Turns lists of object names into nodes under the root and shows, hides or tweens them together,
 * looking the names up anew on each call.
 */
#include "recipes/Slides.h"

#include "engine/Text.h"
#include "engine/Tweens.h"
#include "recipes/Root.h"

namespace recipes {

using namespace engine;

namespace {

// For "bow1-6" the prefix is "bow", and `stoi` reads "1-6" only up to the dash, which gives 1 to
// 6. A range that counts down adds nothing.
void collect(const std::string& word, std::vector<Node*>& objects) {
    const auto dash = word.find('-');
    if (dash == std::string::npos) {
        objects.push_back(&root().child(word));
        return;
    }
    const auto digits = word.find_last_not_of("0123456789", dash - 1) + 1;
    const int last = std::stoi(word.substr(dash + 1));
    for (int number = std::stoi(word.substr(digits)); number <= last; ++number) {
        objects.push_back(&root().child(numbered(word.substr(0, digits), number)));
    }
}

}  // namespace

std::vector<Node*> objectsNamed(std::string_view names) {
    std::vector<Node*> objects;
    for (const std::string& word : split(names, ' ')) {
        if (!word.empty()) collect(word, objects);
    }
    return objects;
}

void setVisible(std::string_view names, bool visible) {
    for (Node* object : objectsNamed(names)) object->visible = visible;
}

void run(const Slide& slide, const Callback& then) {
    Tween* last = nullptr;
    for (const Move& move : slide.moves) {
        for (Node* object : objectsNamed(move.names)) {
            // Each tween replaces the one before, whatever its time, so a longer move must be
            // listed last or `then` runs before it ends.
            last = &tween(*object, move.seconds.value_or(slide.seconds), {.x = move.x, .y = move.y});
        }
    }
    if (last) {
        last->then(root(), then);
    } else {
        then();
    }
}

}  // namespace recipes
