#pragma once

#include "engine/Symbol.h"
#include "privacy/elements/HalEf.h"

namespace privacy {

/// An element that takes input on a piece of artwork. It only offers its result; the description decides.
class HalInput : public HalEf {
public:
    void dispose() override;

protected:
    explicit HalInput(const engine::Symbol& artwork);

    engine::TextField& field(std::string_view path) const { return mc.child<engine::TextField>(path); }
    static engine::TextField& labelOf(const Node& key) { return key.child<engine::TextField>("txt"); }

    Node& mc;
};

}  // namespace privacy
