#pragma once

#include "stepgame/decoration/CakeShow.h"

namespace stepgame {

/// The tower as the child has decorated it, with two helpings and a kite to match.
class FinalCakeShow final : public CakeShow {
public:
    FinalCakeShow();

    std::string type() const override { return "FinalCakeShow"; }
};

}  // namespace stepgame
