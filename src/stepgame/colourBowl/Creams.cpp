/*
 * Draws the three bowls for the choice and then the chosen one beside the work. Up to choiceFrame
 * `bowMC` holds the offer as buttons; from the next frame a clip for the chosen cream takes over
 * at the same places. That clip plays in step with the scene, so its frame 1 is scene frame 14,
 * and scene frames are turned into its own by subtracting choiceFrame.
 */
#include "stepgame/colourBowl/Creams.h"

#include "engine/Text.h"
#include "props/Bowl.h"
#include "props/Buttons.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"

namespace stepgame::colourBowl {

using namespace engine;
using namespace props;

namespace {

struct Flavour {
    Color bowl;
    const char* emblem;
};

constexpr Flavour flavours[creamCount] = {{palette::blue, "stepgame/syrup/vanilla_flower"},
                                          {palette::pink, "props/fruit/strawberry"},
                                          {palette::orange, "props/ingredients/chocolate"}};

// The bowls stand at x 260, 640 and 1020.
Point offeredAt(int cream) {
    return {640 + 380.0 * (cream - 2), 510};
}

/// It gets emptier by a spoonful in each turn, if it plays in step with the scene from the choice on.
Symbol creamBowl(int cream, int frames = 1) {
    const Flavour& flavour = flavours[cream - 1];
    const Vessel vessel = smallBowl(flavour.bowl, 1.15);
    Contents left{1, creamColour(cream), {peaks(creamColour(cream))}};
    Bowl bowl(vessel, left);
    // Seven turns take 0.11 each, which leaves the bowl at 0.23. A bowl with a single frame skips
    // the loop and stays full.
    for (Turn turn{colourCount}; frames > 1 && turn.item > 0; --turn.item) {
        left.level -= 0.11;
        // For item 7 the level sinks from clip frame 8 to 14, which is scene frame 21 to 27, while
        // the spoon is at work.
        bowl.change(turn.drag() + 1 - choiceFrame, turn.pick() - choiceFrame, left);
    }
    Timeline t("CreamBowl", frames);
    t.add(vessel.shadow());
    bowl.addTo(t);
    t.add(art("stepgame/syrup/label", flavour.bowl)).at(0, 62);
    t.add(fitted(art(flavour.emblem), 70, 70)).at(0, 62);
    return t;
}

Symbol offer() {
    Timeline t("Creams", choiceFrame);
    for (int cream = 1; cream <= creamCount; ++cream) {
        t.add(numbered("bow", cream), button(creamBowl(cream)))
            .at(offeredAt(cream) + Point{1200, 0})
            .key(choiceFrame - 2 * (creamCount - cream), Ease::Out)
            .at(offeredAt(cream));
    }
    return t;
}

Symbol chosenCream(int chosen) {
    const int frames = lastFrame - choiceFrame;
    const int settled = Turn{colourCount}.drag() - choiceFrame;
    Timeline t("ChosenCream", frames);
    for (int cream = 1; cream <= creamCount; ++cream) {
        if (cream == chosen) continue;
        Placement& spare = t.add(creamBowl(cream)).until(settled - 1).at(offeredAt(cream));
        // Bowls to the left of the chosen one leave to the left, the others to the right, so none
        // crosses it.
        spare.key(settled, Ease::In).by(cream < chosen ? -600 : 600, 0).alpha(0);
    }
    t.add(creamBowl(chosen, frames)).inStep().at(offeredAt(chosen)).key(settled).at(creamPlace);
    t.add(sparkleBurst(220)).from(settled - 1).at(creamPlace);
    return t;
}

}  // namespace

void addCreams(Timeline& t) {
    t.add("bowMC", offer()).until(choiceFrame).inStep();
    t.add("tip", choiceHint({offeredAt(1), offeredAt(2), offeredAt(3)})).frame(choiceFrame).at(0, -40);
    leaveAtTheEnd(t.add(withChosenCream(chosenCream)).from(choiceFrame + 1).inStep().passive());
}

void leaveAtTheEnd(Placement& placement) {
    // The child rests until frame 152 and has slid out by 164, one frame before the scene's last.
    placement.until(lastFrame - 1).key(Turn{1}.end()).key(lastFrame - 1, Ease::In).by(-700, 0);
}

}  // namespace stepgame::colourBowl
