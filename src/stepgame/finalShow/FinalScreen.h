#pragma once

#include "engine/Timeline.h"
#include "platform/System.h"

namespace stepgame {

/// The container's last frame: the finished cake, and the buttons to save its picture or to leave. This
/// node handles them, and holds the hint and the notice of a failed save.
class FinalScreen final : public engine::Node {
public:
    static void place(engine::Timeline& container);

private:
    void open();
    void save();
    void onSaveEnded(platform::SaveResult result);
};

}  // namespace stepgame
