#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/TextField.h"
#include "privacy/language/Value.h"

namespace privacy {

// The largest numbers from outside that are safe to lay out and paint.
inline constexpr double largestLength = 10000;
inline constexpr double largestScale = 50;
inline constexpr double largestText = 300;

/// All that a description can reach of a display object. Nothing is reachable unless it is listed here, and
/// no path leads upwards.
class Properties {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    /// Lists its display properties, and a text field's text.
    explicit Properties(engine::Node& node);
    Properties(const Properties&) = delete;

    /// Either function may be empty. A later entry replaces an earlier one of its name.
    void list(const std::string& name, Getter get, Setter set = {});
    void list(const std::string& name, bool& field);
    void list(const std::string& name, int& field);
    /// NaN and numbers beyond the limit, on either side of 0, leave it as it was.
    void listNumber(const std::string& name, double limit, Getter get, std::function<void(double)> set);
    /// For an object whose size is that of one of its parts.
    void listSizeOf(const engine::Node& part);

    /// Lets paths go on into an object that lives as long as this one.
    void listPart(const std::string& name, Properties& part) { parts_[name] = &part; }
    Properties& listPart(const std::string& name, engine::Node& part);
    /// The same for a piece of artwork, whose named children are parts in their turn.
    void listArtwork(const std::string& name, engine::Node& artwork);

    /// False when the path leads to nothing that can be set.
    bool setNestedObj(std::string_view path, const Value& value);
    /// The missing value when the path leads to nothing that can be read.
    Value getNestedObj(std::string_view path);

private:
    struct Entry {
        Getter get;
        Setter set;
    };

    void listTextOf(engine::TextField& field);
    /// The object that has the path's last name, which is left in `path`; null when there is none.
    Properties* walk(std::string_view& path);
    bool showFrame(const Value& frame, bool play);

    engine::Node& node_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, Properties*, std::less<>> parts_;
    std::list<Properties> ownParts_;
};

/// Brings a computed number within the limit, on either side of 0. NaN counts as 0.
double limited(double number, double limit);

engine::Color asColor(const Value& value);
/// Empty for null.
std::string asText(const Value& value);

}  // namespace privacy
