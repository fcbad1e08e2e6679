/*
 * Lets a fixed number of rows scroll through a longer list by reusing them. The offset follows the
 * whole list, while the drift follows the rows and is put back when they take over other entries.
 */
#include "halvane/RowRing.h"

#include <algorithm>
#include <cmath>

namespace halvane {

void RowRing::scroll(double distance, int entryCount) {
    if (std::abs(distance) < 1) return;
    const int whole = static_cast<int>(distance);
    // A long distance goes in steps of one row height, since a move shifts the rows at most once;
    // the remainder keeps its sign.
    for (int rows = std::abs(whole) / BTN_H; rows > 0; --rows) move(whole > 0 ? BTN_H : -BTN_H, entryCount);
    move(whole % BTN_H, entryCount);
}

int RowRing::entryOf(int row) const {
    // Were there eight rows and the first entry 2, rows 2 to 7 would show entries 2 to 7, and rows
    // 0 and 1 entries 8 and 9.
    return firstEntry_ + (row + rowCount - firstEntry_ % rowCount) % rowCount;
}

bool RowRing::hasMoreAbove(int entryCount) const {
    return entryCount > VISIBLE_BUTTONS_ON_SCREEN && offset_ < topOffset;
}

bool RowRing::hasMoreBelow(int entryCount) const {
    const int rowsOutOfSight = entryCount - VISIBLE_BUTTONS_ON_SCREEN;
    return rowsOutOfSight > 0 && offset_ > static_cast<int>(BTN_H * (1.2 - (rowsOutOfSight - 1)));
}

void RowRing::move(int distance, int entryCount) {
    offset_ -= distance;
    drift_ -= distance;
    const int driftAtBottom = BTN_BORDER_OFFSET + BTN_H * (VISIBLE_BUTTONS_ON_SCREEN - entryCount);
    if (entryCount <= rowCount && drift_ < driftAtBottom) {
        drift_ = driftAtBottom;
        offset_ = drift_ + BTN_H;
    }
    if (drift_ < -driftLimit) driftPastEnd(entryCount);
    if (drift_ > driftLimit) driftPastStart();
}

void RowRing::driftPastEnd(int entryCount) {
    // Rows only move on while entries remain beyond the last one; otherwise the scrolling stops
    // here.
    if (firstEntry_ + rowCount < entryCount) return shiftRows(2);
    offset_ = std::max(offset_, BTN_BORDER_OFFSET - BTN_H * (entryCount - VISIBLE_BUTTONS_ON_SCREEN - 1));
    drift_ = -driftLimit;
}

void RowRing::driftPastStart() {
    if (firstEntry_ > 0) return shiftRows(-2);
    offset_ = topOffset;
    drift_ = driftLimit;
}

void RowRing::shiftRows(int by) {
    firstEntry_ += by;
    // Moving the drift back by the same two rows keeps the entries in place on screen.
    drift_ += by * BTN_H;
}

}  // namespace halvane
