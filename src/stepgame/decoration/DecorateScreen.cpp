/*
 * Runs the decorating step: `place` puts the screen and its buttons on the container's decoration
 * frame, and `open` wires them up and starts with an undecorated tower. A click on a category
 * changes the list's frame, and a click in the list either turns the page or chooses an item. The
 * choice is kept in `DataVo`, which the tower, the mark and the hand all follow. Changes of page,
 * choice or button end in `updateGuides`. `finish` lets go of the effects and moves the container
 * on.
 */
#include "stepgame/decoration/DecorateScreen.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "quarnel/DataVo.h"
#include "quarnel/MusicController.h"
#include "stepgame/Host.h"
#include "stepgame/StepContainer.h"
#include "stepgame/Tool.h"
#include "stepgame/decoration/CakeShow.h"
#include "stepgame/decoration/CategoryBar.h"
#include "stepgame/decoration/Decorations.h"
#include "stepgame/decoration/ScreenButton.h"

namespace stepgame {

using namespace engine;
using namespace props;
using namespace decoration;
using quarnel::DataVo;
using quarnel::music;

namespace {

constexpr double showButtonDelay = 2000;
constexpr int mostItems = 12;

int storedChoice(int category) {
    return DataVo::instance().data.at(pieceName(category));
}

// Compares with a freshly reset `DataVo`, so the value that means "none" need not be known here.
bool bare(int category) {
    DataVo untouched;
    untouched.resetDecoration();
    return storedChoice(category) == untouched.data.at(pieceName(category));
}

}  // namespace

DecorateScreen::DecorateScreen() : Clip(timeline()) {}

// These names are looked up again in `armContainerButtons` and `updateGuides`, through the parent,
// so they have to match there.
void DecorateScreen::place(Timeline& container) {
    const auto add = [&](const char* name, const Symbol& symbol) -> Placement& {
        return container.add(name, symbol).frame(decorationFrame);
    };
    add("stepMC", make<DecorateScreen>());
    add("btnMore", roundButton(Icon::MoreGames, palette::violet)).at(1212, 184);
    add("btnReset", roundButton(Icon::Reset, palette::orange)).at(1212, 304);
    add("showBtn", button(pulsing(roundButton(Icon::Tick, palette::green, 136)))).at(1196, 448).hidden();
    // Over these buttons, but under the mid-loading screen.
    add("tip", make<Hint>()).tier(Tier::Content);
}

Timeline DecorateScreen::timeline() {
    Timeline t("DecorateScreen");
    t.add("Show", make<CakeShow>(846.0));
    t.add("List", categoryBar());
    t.script(1, &DecorateScreen::open);
    return t;
}

// `onReset` comes after the wiring and clears the stored choices, so each opening starts from
// nothing. It already updates the guides, which need the hint in the container and a tile on the
// page.
void DecorateScreen::open() {
    child("List").takesPointer = itemList().takesPointer = false;
    itemList().handCursor = true;
    itemList().on(events::click, *this, &DecorateScreen::onListClick);
    for (int index = 0; index < categoryCount; ++index) {
        Node& button = child(numbered("List.btn", index));
        button.on(events::click, *this, &DecorateScreen::onCategory);
        categoryHovers_.emplace_back().setData(button);
    }
    armContainerButtons();
    onReset();
    showPage(1);
}

void DecorateScreen::armContainerButtons() {
    Clip& container = *ancestor<Clip>();
    container.stop();
    armScreenButton(container.child("showBtn"), {*this, &DecorateScreen::finish});
    armScreenButton(container.child("btnReset"), {*this, &DecorateScreen::onReset});
    armScreenButton(container.child("btnMore"), {*this, [] { provided<Host>().btnLinkHandler(); }});
    // The guides are updated once the button is visible, because `nextToPress` offers it only
    // then. If the child has dressed everything within the two seconds, the hand moves to it now.
    delay(showButtonDelay, *this, [this] {
        parent()->child("showBtn").visible = true;
        updateGuides();
    });
}

// The buttons are numbered from 0 and the frames from 1, so `btn2` leads to frame 3. `showPage`
// has to follow the jump, since `pages()` then means the new category's pages.
void DecorateScreen::onCategory(Event& event) {
    if (highlighted_) highlighted_->glow.reset();
    music().restart("DianJi");
    highlighted_ = event.currentTarget;
    highlighted_->glow = Glow{.color = palette::white, .radius = 10, .strength = 6};
    itemList().gotoAndStop(numberOf(highlighted_->name) + 1);
    showPage(1);
}

// A tile is known by its parent and an arrow by its name; clicks on other things are ignored
// without a sound.
void DecorateScreen::onListClick(Event& event) {
    const std::string& name = event.target->name;
    const bool isItem = event.target->parent() == &pages();
    if (!isItem && name != "btnUp" && name != "btnDown") return;
    music().restart("DianJi");
    if (isItem) return choose(numberOf(name));
    const int count = pages().totalFrames();
    // The arrows wrap round. Going up adds `count - 1` instead of taking 1 away, since `%` would
    // give a negative result for -1. On page 1 of 2, up gives (0 + 1) % 2 + 1 = 2; with a single
    // page both arrows stay on 1.
    showPage((pages().currentFrame() - 1 + (name == "btnUp" ? count - 1 : 1)) % count + 1);
}

// The effects are removed before the jump and set again after it, when the new page's tiles are
// there and back at their own size.
void DecorateScreen::showPage(int page) {
    Tool::removeEff();
    pages().gotoAndStop(page);
    pages().takesPointer = false;
    std::vector<std::string> items;
    // Names for the longest list; a page holds at most six of them.
    for (int item = 1; item <= mostItems; ++item) items.push_back(numbered("a", item));
    // A tile that stays must not take the size to which it has swollen for its own.
    for (const auto& tile : pages().children()) {
        stopTweens(*tile);
        tile->setScale(1);
    }
    Tool::setEff(pages(), items);
    updateGuides();
}

// The choice must be stored before the guides are updated, as they read it from `DataVo`.
void DecorateScreen::choose(int item) {
    child<CakeShow>("Show").show(category(), item);
    DataVo::instance().data[pieceName(category())] = item;
    updateGuides();
}

void DecorateScreen::onReset() {
    DataVo::instance().resetDecoration();
    child<CakeShow>("Show").showStoredChoices();
    updateGuides();
}

void DecorateScreen::updateGuides() {
    // The chosen tile may be on another page, or nothing may be chosen. Then no tile is found and
    // the mark is hidden.
    const Node* chosen = pages().find(numbered("a", storedChoice(category())));
    Node& mark = itemList().child("mark");
    mark.visible = chosen != nullptr;
    if (chosen) mark.setPosition(chosen->position());

    Node& next = nextToPress();
    // The hint is left alone while its target stays the same, so it is not told to tap anew at
    // each update.
    if (&next == pointedAt_.get()) return;
    pointedAt_ = &next;
    parent()->child<Hint>("tip").tap(next.toStage({}) + Point{14, 12});
}

// The open category comes first, then the lowest-numbered bare one, then the show button, and
// failing that the first tile. With plates open and dressed but toppers and trims bare, the hand
// goes to `btn0`. The page must hold at least one tile.
Node& DecorateScreen::nextToPress() const {
    Node& firstTile = *pages().children().front();
    if (bare(category())) return firstTile;
    for (int other = 0; other < categoryCount; ++other) {
        if (bare(other)) return child(numbered("List.btn", other));
    }
    Node& show = parent()->child("showBtn");
    return show.visible ? show : firstTile;
}

// Cleans up first, because the screen stands on the decoration frame only and the jump leaves that
// frame.
void DecorateScreen::finish() {
    distory();
    ancestor<Clip>()->gotoAndStop(finalFrame);
}

void DecorateScreen::distory() {
    for (auto& hover : categoryHovers_) hover.dispose();
    Tool::removeArr(categoryHovers_);
    Tool::removeEff();
}

}  // namespace stepgame
