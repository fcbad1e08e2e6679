#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "privacy/language/Value.h"

namespace privacy {

/// A text element's text, with the tag of its first link taken out.
struct LinkedText {
    struct Link {
        /// Its bytes in the shown text.
        std::size_t begin;
        std::size_t end;
        /// Missing when the tag does not name them.
        Value color;
        Value size;
        bool underline;
        std::string onPress;
    };

    std::string shown;
    std::optional<Link> link;
};

/// A link that is not closed is shown as it was typed.
LinkedText readLinkedText(std::string_view text);

}  // namespace privacy
