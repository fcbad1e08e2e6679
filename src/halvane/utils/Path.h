#pragma once

#include <string>
#include <string_view>

namespace halvane::utils {

/// The addresses of the publisher's service.
struct Path {
    /// A route follows.
    static std::string url();
    static std::string icon(std::string_view id);
};

bool isWebAddress(std::string_view address);
/// A web address, or one that opens an app store.
bool isStoreLink(std::string_view address);

}  // namespace halvane::utils
