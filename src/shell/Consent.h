#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

namespace shell {

/// What the boot gate asks of the consent system. A subclass offered with `engine::provide` takes its place.
class Consent {
public:
    struct Setup {
        engine::Node& root;
        int stageWidth;
        int stageHeight;
        double popupSize;
        engine::Callback severStringLoaded;
        engine::Callback allFormsClosedFun;
    };

    virtual ~Consent() = default;

    virtual void init(const Setup& setup);
    virtual std::optional<int> number(const std::string& name);
    virtual std::optional<std::string> text(const std::string& name);
    virtual void setNumber(const std::string& name, int value);
    virtual void makeCallbackToServer();
};

}  // namespace shell
