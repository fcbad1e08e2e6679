#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Art.h"
#include "engine/Events.h"

namespace engine {

class Clip;
class Content;

/// Siblings are stacked by tier first, so raising a child never lifts it over a higher tier.
enum class Tier { Content, Hint, Controls, Cover, Dialog, Outside };

/// An object of the display tree. A plain Node is a group; its subclasses also draw something.
class Node : public Dispatcher {
public:
    ~Node() override;

    std::string name;
    bool visible = true;
    /// Two switches: whether it takes the pointer itself, and whether its children can be told apart.
    /// With only the second off, a press on a child goes to this object.
    bool takesPointer = true;
    bool childrenTakePointer = true;
    bool handCursor = false;

    /// Only what lies in this rectangle, or under this picture's paint, shows and takes the pointer.
    std::optional<Rect> crop;
    std::optional<Art> mask;
    ColorTransform colorTransform;
    std::optional<Glow> glow;

    /// Its class or timeline, for tools.
    virtual std::string type() const;

    /// Lets the pointer through it and its children.
    void ignorePointer() { takesPointer = childrenTakePointer = false; }

    // Once any of these is set, the parent's keyframes no longer move the object.
    void setPose(const Pose& pose);
    void setPosition(Point position);
    void setX(double x);
    void setY(double y);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    /// Scales it to this size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    const Pose& pose() const { return pose_; }
    Point position() const { return {pose_.x, pose_.y}; }
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    double width() const { return boxUnder(pose_.matrix()).width; }
    double height() const { return boxUnder(pose_.matrix()).height; }

    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    Point fromStage(Point onStage) const { return stageMatrix().inverted().map(onStage); }

    // Boxes and shape tests count hidden and transparent children.
    Rect localBox() const { return boxUnder({}); }
    Rect stageBox() const { return boxUnder(stageMatrix()); }
    /// The same box, but of what is filled: of a text field only the part with letters on it.
    Rect filledBox() const;
    Rect boxIn(const Node& space) const;
    bool boxMeets(const Node& other) const { return stageBox().meets(other.stageBox()); }
    bool shapeContains(Point onStage) const { return covers(fromStage(onStage)); }
    /// Whether crop and mask leave this point open.
    bool admits(Point local) const;

    Node* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// Whether it is on the stage with no hidden ancestor.
    bool shown() const;
    /// The names below the stage, joined by dots. An object without a name goes by its parent's.
    std::string path() const;
    /// Bottom first.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Puts it on top of its tier, taking it from any other parent.
    template <class T>
    T& add(std::shared_ptr<T> child) {
        T& added = *child;
        insert(std::move(child), children_.size());
        return added;
    }

    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }

    void insert(std::shared_ptr<Node> child, std::size_t depth);
    /// Unless someone else owns it too, it is destroyed when the running handler has returned.
    void remove();
    void removeChildren();

    int depth() const;
    void setDepth(int depth);
    void raise();
    Tier tier() const { return tier_; }
    void setTier(Tier tier);

    /// A descendant by name, or by names joined with dots; null when there is none.
    Node* find(std::string_view path) const;

    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }

    /// The same for a descendant that must exist: these throw otherwise.
    template <class T = Node>
    T& child(std::string_view path) const {
        if (T* found = find<T>(path)) return *found;
        throwMissing(path);
    }

    Clip& clip(std::string_view path) const;

    /// The nearest ancestor of a class; null when there is none.
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (T* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    /// What it draws itself; null for a group.
    virtual const Content* content() const { return nullptr; }
    /// Never the same for two objects.
    std::uint64_t serial() const { return serial_; }

protected:
    virtual void stageChanged() {}

private:
    friend class Clip;
    friend class Runtime;
    friend class Stage;

    /// One of the rectangles that a content tells of itself.
    using ContentBox = Rect (Content::*)() const;

    Rect boxUnder(const Matrix& matrix) const;
    Rect boxUnder(const Matrix& matrix, ContentBox part) const;
    bool covers(Point local) const;
    void setOnStage(bool onStage);
    std::shared_ptr<Node> detach();
    void attach(std::shared_ptr<Node> child, std::size_t depth);
    [[noreturn]] void throwMissing(std::string_view path) const;
    static std::uint64_t nextSerial();

    Pose pose_;
    bool posedByCode_ = false;
    bool onStage_ = false;
    Tier tier_ = Tier::Content;
    /// Its place in the parent's timeline; none when code added it.
    std::optional<std::size_t> layer_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::uint64_t serial_ = nextSerial();
};

}  // namespace engine
