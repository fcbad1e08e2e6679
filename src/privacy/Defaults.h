#pragma once

#include <string_view>

namespace privacy {

/// Stands in for the server's description when none comes.
inline constexpr std::string_view defaultDescription =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; str_country=null; "
    "int_agree=null; int_coppa=0; int_coppa_eu=0; int_parental_check=0; goto=game;'";

/// Stands in for the stored description when there is none.
inline constexpr std::string_view initialDescription =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; str_country=null; "
    "int_agree=null; int_coppa=0; int_parental_check=0; goto=game;'";

}  // namespace privacy
