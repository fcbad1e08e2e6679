#pragma once

namespace halvane {

/// Where the list stands, and which entries its eleven rows show. Rows that drift out of sight move to the
/// other end two at a time. Lengths are in the skin's units.
class RowRing {
public:
    static constexpr int rowCount = 11;
    static constexpr int BTN_H = 128;

    /// A positive distance moves the content up, towards later entries.
    void scroll(double distance, int entryCount);

    /// The top of an entry lies at `offset() + BTN_H * entry` in the row holder.
    int offset() const { return offset_; }
    /// The entry that a row shows; it may lie beyond the list.
    int entryOf(int row) const;

    bool hasMoreAbove(int entryCount) const;
    bool hasMoreBelow(int entryCount) const;

private:
    static constexpr int BTN_BORDER_OFFSET = 75;
    static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
    static constexpr int topOffset = 3 * BTN_H;
    static constexpr int driftLimit = 2 * BTN_H;

    void move(int distance, int entryCount);
    void driftPastEnd(int entryCount);
    void driftPastStart();
    void shiftRows(int by);

    int offset_ = topOffset;
    int drift_ = 2 * driftLimit;
    int firstEntry_ = 0;
};

}  // namespace halvane
