#pragma once

#include "engine/Clip.h"

namespace privacy {

/// The cookie bar: a message, a learn-more link and an Okay button along the bottom of the stage.
class PrivacyBottomBar final : public engine::Clip, public std::enable_shared_from_this<PrivacyBottomBar> {
public:
    /// An empty text leaves the built-in one.
    struct Wording {
        std::string message;
        std::string learnMore;
        std::string learnMoreLink;
        std::string okay;
    };

    PrivacyBottomBar();

    /// Over everything on the stage, if the object is there.
    void show(const Node& onStage, int height, const Wording& wording);
    /// Lays the bar out for this height.
    void setHeight(double height) override;

private:
    void placeOkayButton(double height);
    void writeMessage();
    void hndShowPrivacy();

    engine::TextField& txt;
    std::string message_ = "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    std::string learnMore_ = "Learn More";
    std::string learnMoreLink_;
};

}  // namespace privacy
