#pragma once

#include <list>
#include <optional>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace engine {

/// What a tween changes; the rest is left alone.
struct TweenTarget {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

class Tween {
public:
    /// Called on arrival, unless the moving object or the owner is gone by then.
    template <class Owner, class Function>
    void then(Owner& owner, Function function) {
        done_ = Callback(owner, function);
    }

private:
    friend class Tweens;

    Weak<Node> node_;
    Pose from_;
    TweenTarget to_;
    double start_ = 0;
    double milliseconds_ = 0;
    Ease ease_ = Ease::Out;
    Callback done_;
};

class Tweens {
public:
    Tween& start(Node& node, double seconds, const TweenTarget& to, Ease ease);
    void stop(const Node& node);
    void run();

private:
    std::list<Tween> running_;
};

/// Takes the named properties over from the object's running tweens, which still call back on time.
Tween& tween(Node& node, double seconds, const TweenTarget& to, Ease ease = Ease::Out);

/// Leaves the object where it is; its tweens do not call back.
void stopTweens(const Node& node);

}  // namespace engine
