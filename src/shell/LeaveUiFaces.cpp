/*
 * Builds the two faces of the leave dialog as timelines. Both start from the same board, a picture
 * with five cupcakes along the table, and then put a cook and play or choice buttons on top. The
 * two choices carry names so that other code can find them, while the play button on the resume
 * face has none.
 */
#include "shell/LeaveUiFaces.h"

#include "engine/Timeline.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "shell/Cook.h"

namespace shell {

using namespace engine;
using namespace props;

namespace {

// The y of both cooks, so they sit at the same height against the table.
constexpr double tableEdge = 438;

Timeline board(std::string type, const std::string& picture) {
    Timeline t(std::move(type));
    t.add(art(picture));
    // The publisher's strip, in either form, hides each cupcake whole or not at all.
    constexpr std::pair<double, Color> cupcakes[] = {{114, palette::pink},
                                                     {372, palette::yellow},
                                                     {630, palette::green},
                                                     {888, palette::blue},
                                                     {1146, palette::violet}};
    // The x values lie 258 apart, from 114 to 1146; keep that step when moving the row.
    for (const auto& [x, icing] : cupcakes) t.add(art("props/waiting/cupcake", icing)).at(x, 676).scale(1.05);
    return t;
}

}  // namespace

Symbol leaveFace() {
    Timeline go("Leave");
    go.add(art("shell/choice_card", palette::red));
    go.add(art("shell/door")).scale(1.08);

    Timeline stay("LeaveNoButton");
    stay.add(art("shell/choice_card", palette::green));
    stay.add(art("shell/layer_cake")).at(-20, 96).scale(0.8);
    stay.add(pulsing(roundButton(Icon::Play, palette::green, 136))).at(100, 100);

    Timeline t = board("LeaveFace", "shell/leave_board");
    t.add(wavingCook()).at(628, tableEdge).scale(0.9);
    t.add("leaveui_yes", button(go)).at(244, 222);
    // Mirrors the other button: 244 from the left edge, and 1269 - 1025 = 244 from the right.
    t.add("leaveui_no", button(stay)).at(1025, 222);
    return t;
}

Symbol resumeFace() {
    Timeline t = board("ResumeFace", "shell/resume_board");
    t.add(sleepingCook()).at(430, tableEdge).scale(1.1);
    t.add(pulsing(roundButton(Icon::Play, palette::green, 270))).at(900, 226);
    t.add(tapHint()).at(950, 280);
    return t;
}

}  // namespace shell
