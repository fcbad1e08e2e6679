/*
 * Shows a list of any length with a fixed set of reused rows. In each frame update takes a
 * distance from gesture_, passes it to ring_, moves the container and redraws the rows that now
 * stand for another entry. It compares entry numbers and not their games, which is why a changed
 * list needs redraw. The frame listener stays on while the screen is closed, and update then
 * returns at once.
 */
#include "halvane/View.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "halvane/HalVane.h"
#include "halvane/McMoreGamesAppSkin.h"
#include "halvane/localization/LocHALVANE.h"

namespace halvane {

using namespace engine;
using localization::LocHALVANE;

View::View(const std::deque<GameInfo>& games, OnClick onClick)
    : games_(games),
      onClick_(std::move(onClick)),
      skin_(std::make_shared<Clip>(McMoreGamesAppSkin())),
      container_(skin_->child("holder.rows")) {
    skin_->name = "moreGames";
    skin_->setTier(Tier::Dialog);
    // addRow stretches each row by the same factor, so the two scales cancel out for the rows.
    skin_->setScale(1, 1 / skinStretch);
    LocHALVANE::INS().writeLabel(skin_->child<TextField>("mcHead.txt"), LocHALVANE::IDS_TR_MORE_GAMES);
    container_.setY(ring_.offset());
    for (int number = 0; number < RowRing::rowCount; ++number) addRow(number);

    armArrow("btnUp", -1);
    armArrow("btnDown", 1);
    skin_->child("mcHead.btnClose").on(events::release, *this, &View::dismiss);
    stage().on(events::press, *this, [this](Event& event) { gesture_.press(event.position.y); });
    stage().on(events::frame, *this, &View::update);
}

void View::addRow(int number) {
    Row& row = container_.emplace<Row>();
    row.name = numbered("row", number);
    row.setScale(1, skinStretch);
    row.on(events::press, *this, [this, &row] { pressedLast_ = &row; });
    row.on(events::release, *this, [this, &row](Event& event) { releaseOn(row, event); });
    rows_.push_back(&row);
}

void View::armArrow(std::string_view name, int direction) {
    skin_->child(name).on(events::press, *this, [this, direction](Event& event) {
        gesture_.holdArrow(direction);
        // Keeps the press from the stage listener, which would start a drag whose pointer movement
        // overrides the arrow's speed.
        event.stop();
    });
}

void View::redraw() {
    for (int number = 0; number < RowRing::rowCount; ++number) drawRow(number);
}

// Entry 12 stands at 12 * 128 = 1536 in the container, whichever row shows it. Past the last game
// the row is drawn with null.
void View::drawRow(int number) {
    const int entry = ring_.entryOf(number);
    rows_[number]->setY(entry * RowRing::BTN_H);
    rows_[number]->draw(entry, getGameInfo(entry));
}

void View::show() {
    LocHALVANE::INS().loadCookiesOrUseOSlangOrSetDefault();
    // Drops the speed that a fling had left when the screen was closed.
    gesture_ = {};
    // The finger that opened the screen is still down, and its release must not count as a tap on a row.
    pressedLast_ = nullptr;
    showArrows();
    stage().on(events::release, *this, [this] { gesture_.release(); });
    stage().add(skin_);
}

bool View::dismiss() {
    if (!visible()) return false;
    HalVane::DISPACHER().dispatch(HalVane::MOREAPPS_DISMISSED);
    stage().off(events::release, *this);
    skin_->remove();
    return true;
}

void View::releaseOn(Row& row, Event& event) {
    if (&row != pressedLast_ || gesture_.scrolling() || !row.game()) return;
    onClick_(*row.game());
    // The stopped event will not reach the stage's release listener, so the gesture is ended here.
    gesture_.release();
    event.stop();
}

void View::update() {
    if (!visible()) return;
    showArrows();
    // Runs from 1 to Row::spinnerFrames and then begins at 1 again.
    spinnerFrame_ = spinnerFrame_ % Row::spinnerFrames + 1;
    ring_.scroll(gesture_.advance(stage().pointer().y), count());
    container_.setY(ring_.offset());
    for (int number = 0; number < RowRing::rowCount; ++number) {
        if (rows_[number]->entry() != ring_.entryOf(number)) drawRow(number);
        rows_[number]->turnSpinnerTo(spinnerFrame_);
    }
}

void View::showArrows() {
    skin_->child("btnUp").visible = ring_.hasMoreAbove(count());
    skin_->child("btnDown").visible = ring_.hasMoreBelow(count());
}

}  // namespace halvane
