#pragma once

#include "engine/Clip.h"

namespace privacy {

/// The panel on which the privacy policy is read. A drag anywhere on it scrolls the text.
class McPolicy : public engine::Clip, public std::enable_shared_from_this<McPolicy> {
public:
    McPolicy();

    /// Over everything on the stage, if the object is there.
    void show(const Node& onStage);
    void hide();
    void disposeScrolling();

    /// What is too short to be a policy gives way to a plea to connect.
    void updText(std::string_view html);
    bool hasPolicy() const { return hasPolicy_; }

private:
    static engine::Timeline timeline();

    void press(engine::Event& event);
    void followDrag();
    void scrollTo(double y);

    engine::TextField& txt;
    const double upperLimit_;
    double lowerLimit_ = 0;
    bool hasPolicy_ = false;
    /// Where the pointer was last seen, while it drags.
    std::optional<double> pointerY_;
};

}  // namespace privacy
