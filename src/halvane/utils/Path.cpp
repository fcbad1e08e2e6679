#include "halvane/utils/Path.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace halvane::utils {
namespace {

bool hasScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
    const std::size_t end = address.find("://");
    return end != std::string_view::npos &&
           std::ranges::count(schemes, engine::toLower(address.substr(0, end))) > 0;
}

}  // namespace

std::string Path::url() {
    return engine::outside().settings.publisherUrl + "index.php?r=";
}

std::string Path::icon(std::string_view id) {
    return engine::outside().settings.publisherUrl + "images/uploads/" + engine::percentEncode(id, ",/");
}

bool isWebAddress(std::string_view address) {
    return hasScheme(address, {"http", "https"});
}

bool isStoreLink(std::string_view address) {
    return isWebAddress(address) || hasScheme(address, {"market", "amzn", "itms-apps", "itms"});
}

}  // namespace halvane::utils
