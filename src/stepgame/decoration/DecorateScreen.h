#pragma once

#include <list>

#include "engine/Clip.h"
#include "quarnel/gameHelp/ElasticBtnHelps.h"

namespace stepgame {

/// The child dresses the tower, category by category.
class DecorateScreen final : public engine::Clip {
public:
    DecorateScreen();

    /// Adds the screen and the container's own buttons for it.
    static void place(engine::Timeline& container);

    void onReset();
    void distory();

private:
    static engine::Timeline timeline();

    void open();
    void armContainerButtons();
    void finish();
    void onCategory(engine::Event& event);
    void onListClick(engine::Event& event);
    void showPage(int page);
    void choose(int item);
    /// The golden frame and the hand follow each change.
    void updateGuides();
    engine::Node& nextToPress() const;

    engine::Clip& itemList() const { return clip("List.List"); }
    engine::Clip& pages() const { return clip("List.List.mc"); }
    int category() const { return itemList().currentFrame() - 1; }

    engine::Weak<engine::Node> highlighted_;
    engine::Weak<engine::Node> pointedAt_;
    std::list<quarnel::gameHelp::ElasticBtnHelps> categoryHovers_;
};

}  // namespace stepgame
