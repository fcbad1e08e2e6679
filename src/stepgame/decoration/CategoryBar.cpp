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
constexpr int columns = 2;
constexpr int itemsPerPage = 6;
constexpr double tileStep = 138;
constexpr Point listPlace{304, 400};

Timeline pages(const std::vector<Item>& items, Color colour) {
    const int count = static_cast<int>(items.size());
    Timeline t("ItemPages", (count + itemsPerPage - 1) / itemsPerPage);
    for (int index = 0; index < count; ++index) {
        const int slot = index % itemsPerPage;
        t.add(numbered("a", index + 1), choiceTile(items.at(static_cast<std::size_t>(index)).sample, colour))
            .frame(index / itemsPerPage + 1)
            .at((slot % columns - 0.5) * tileStep, (slot / columns - 1) * tileStep);
    }
    return t;
}

void addItems(Timeline& list, Category category, const std::vector<Item>& items) {
    const Color colour = colours.at(category);
    const int frame = category + 1;
    const Timeline itemPages = pages(items, colour);
    const double arrowAlpha = itemPages.frameCount() > 1 ? 1 : 0.35;
    list.add(panel(476, 326, colour)).frame(frame).rotate(-90);
    list.add("mc", itemPages).frame(frame).showing(1);
    list.add("btnUp", roundButton(Icon::Up, colour)).frame(frame).at(0, -272).alpha(arrowAlpha);
    list.add("btnDown", roundButton(Icon::Down, colour)).frame(frame).at(0, 272).alpha(arrowAlpha);
}

}  // namespace

Symbol categoryBar() {
    Timeline bar("CategoryBar");
    Timeline list("ItemList", categoryCount);
    for (int index = 0; index < categoryCount; ++index) {
        const auto category = static_cast<Category>(index);
        const std::vector<Item> items = itemsOf(category);
        addItems(list, category, items);
        const Symbol picture = fitted(items.front().sample, 66, 66);
        bar.add(numbered("btn", index), roundButton(picture, colours.at(category), 108))
            .at(68, 184 + 120 * index);
    }
    list.add("mark", chosenMark()).passive();
    bar.add("List", list).at(listPlace).showing(1);
    return bar;
}

}  // namespace stepgame::decoration
