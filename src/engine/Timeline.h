#pragma once

#include <deque>
#include <map>

#include "engine/Ease.h"
#include "engine/Symbol.h"

namespace engine {

/// One child of a timeline: on which frames it stands, and how it moves.
/// The pose setters change the latest keyframe; `key` begins the next one as a copy of it.
class Placement {
public:
    struct Key {
        int frame;
        Ease ease;
        Pose pose;
        std::optional<Rect> crop;
    };

    Placement(std::string name, Symbol symbol, int first, int last);

    /// Without these it stands on every frame. Its first keyframe moves to its first frame.
    Placement& frames(int first, int last);
    Placement& frame(int only) { return frames(only, only); }
    Placement& from(int first) { return frames(first, last_); }
    Placement& until(int last) { return frames(first_, last); }

    /// The child arrives at this keyframe with this ease. One that changes nothing is a rest.
    Placement& key(int frame, Ease ease = Ease::InOut);
    Placement& at(double x, double y);
    Placement& at(Point point) { return at(point.x, point.y); }
    Placement& by(double dx, double dy);
    Placement& scale(double both) { return scale(both, both); }
    Placement& scale(double x, double y);
    Placement& rotate(double degrees);
    Placement& alpha(double alpha);
    Placement& pose(const Pose& pose);
    /// Shows only this rectangle of the child, in the child's coordinates; between keyframes it is a wipe.
    Placement& crop(const Rect& rect);

    Placement& hidden();
    /// Lets the pointer through.
    Placement& passive();
    Placement& tier(Tier tier);
    Placement& mask(Art art);
    /// A clip that starts stopped on this frame.
    Placement& showing(int frame);
    /// A clip that has no playhead of its own: it shows frame `start` on its first frame here, steps with
    /// this timeline and rests on its last frame.
    Placement& inStep(int start = 1);
    /// Runs on the new child before it is added.
    Placement& setUp(std::function<void(Node&)> action);

    const Key& latestKey() const { return keys_.back(); }

private:
    friend class Clip;

    bool standsOn(int frame) const { return first_ <= frame && frame <= last_; }
    Key keyAt(int frame) const;
    std::shared_ptr<Node> create() const;

    std::string name_;
    Symbol symbol_;
    int first_;
    int last_;
    std::optional<int> stepStart_;
    std::vector<Key> keys_;
    std::vector<std::function<void(Node&)>> setUps_;
};

/// The description of a clip. Frames count from 1; children are stacked in the order of adding.
/// Clips share it unchanged, and keep their playback state to themselves.
class Timeline {
public:
    using Script = std::function<void(Clip&)>;

    explicit Timeline(std::string type = "Clip", int frameCount = 1);

    Placement& add(Symbol symbol) { return add({}, std::move(symbol)); }
    Placement& add(std::string name, Symbol symbol);

    Timeline& label(int frame, std::string label);

    /// The scripts of one frame run in the order of adding.
    Timeline& script(int frame, Script script);
    Timeline& stop(int frame);

    /// For a clip of class `T`: one of its member functions, or `script<T>(frame, [](T& self) {...})`.
    template <class T, class Function>
    Timeline& script(int frame, Function function) {
        return script(frame,
                      Script([function](auto& clip) { std::invoke(function, dynamic_cast<T&>(clip)); }));
    }

    template <class T>
    Timeline& script(int frame, void (T::*function)()) {
        return script<T, void (T::*)()>(frame, function);
    }

    const std::string& type() const { return type_; }
    int frameCount() const { return frameCount_; }
    std::optional<int> frameOf(std::string_view label) const;

private:
    friend class Clip;

    std::string type_;
    int frameCount_;
    std::deque<Placement> placements_;
    std::map<int, std::string> labels_;
    std::multimap<int, Script> scripts_;
};

}  // namespace engine
