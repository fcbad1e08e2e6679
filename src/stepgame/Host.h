#pragma once

namespace stepgame {

/// What the step game needs of the shell.
class Host {
public:
    virtual ~Host() = default;

    /// Opens the more-games screen.
    virtual void btnLinkHandler() = 0;
    /// Leaves the end screen for the play page.
    virtual void screen_fun1() = 0;
    /// Lights the star, hides the ad banner and shows the second network's interstitial if one is cached.
    virtual void reachedEndScreen() = 0;
};

}  // namespace stepgame
