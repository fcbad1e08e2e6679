/*
 * Builds the row of category buttons and the list of items beside them as one symbol. The list has
 * a frame for each category, one more than the category's number, and on it a nested timeline that
 * pages through the items. Nothing here reacts to a click: `DecorateScreen` finds the parts by the
 * names given here and moves the frames.
 */
#include "stepgame/decoration/CategoryBar.h"

#include "engine/Text.h"
#include "engine/Timeline.h"
#include "props/Buttons.h"
#include "stepgame/decoration/Decorations.h"

namespace stepgame::decoration {

using namespace engine;
using namespace props;

namespace {

constexpr std::array<Color, categoryCount> colours{palette::violet, palette::green, palette::blue,
                                                   palette::orange, palette::indigo};
constexpr int columns = 3;
constexpr int itemsPerPage = 6;
constexpr double tileSide = 134;
constexpr double tileStep = 148;
constexpr Point listPlace{282, 350};

// The page count is rounded up, so 11 items give (11 + 5) / 6 = 2 pages. The item with index 7 has
// slot 1: page 2, middle column, upper row, at (0, -74).
Timeline pages(const std::vector<Item>& items, Color colour) {
    const int count = static_cast<int>(items.size());
    Timeline t("ItemPages", (count + itemsPerPage - 1) / itemsPerPage);
    for (int index = 0; index < count; ++index) {
        const int slot = index % itemsPerPage;
        t.add(numbered("a", index + 1),
              choiceTile(items.at(static_cast<std::size_t>(index)).sample, colour, tileSide))
            .frame(index / itemsPerPage + 1)
            .at((slot % columns - 1) * tileStep, (slot / columns - 0.5) * tileStep);
    }
    return t;
}

void addItems(Timeline& list, Category category, const std::vector<Item>& items) {
    const Color colour = colours.at(category);
    const int frame = category + 1;
    const Timeline itemPages = pages(items, colour);
    // The cloths fill one page only. Their arrows are dimmed but still there, so code that looks
    // them up by name finds them.
    const double arrowAlpha = itemPages.frameCount() > 1 ? 1 : 0.35;
    list.add(panel(512, 360, colour)).frame(frame);
    list.add("mc", itemPages).frame(frame).showing(1);
    list.add("btnUp", roundButton(Icon::Left, colour, 116)).frame(frame).at(-90, 256).alpha(arrowAlpha);
    list.add("btnDown", roundButton(Icon::Right, colour, 116)).frame(frame).at(90, 256).alpha(arrowAlpha);
}

}  // namespace

Symbol categoryBar() {
    Timeline bar("CategoryBar");
    Timeline list("ItemList", categoryCount);
    for (int index = 0; index < categoryCount; ++index) {
        const auto category = static_cast<Category>(index);
        const std::vector<Item> items = itemsOf(category);
        addItems(list, category, items);
        // The first item stands for its category, so no category may be empty.
        const Symbol picture = fitted(items.front().sample, 66, 66);
        bar.add(numbered("btn", index), roundButton(picture, colours.at(category), 104))
            .at(184 + 110 * index, 68);
    }
    // Added without a frame of its own: one mark serves all the categories, and `DecorateScreen`
    // moves it.
    list.add("mark", chosenMark(tileSide)).passive();
    bar.add("List", list).at(listPlace).showing(1);
    return bar;
}

}  // namespace stepgame::decoration
