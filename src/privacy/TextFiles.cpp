/*
 * Keeps small texts as length-prefixed files in one folder of the application's storage.
 */
#include "privacy/TextFiles.h"

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace privacy {
namespace {

constexpr auto storage = platform::Folder::ApplicationStorage;
constexpr const char* folder = "ovik/";

}  // namespace

std::string readTextFile(const std::string& name) {
    // A missing file becomes an empty string, which then goes through the same decoding as a
    // damaged one.
    const std::string bytes = engine::outside().files.read(storage, folder + name).value_or("");
    return engine::fromLengthPrefixed(bytes).value_or("");
}

void writeTextFile(const std::string& name, std::string_view text) {
    // When the text cannot be encoded, an existing file keeps its old content.
    if (const auto bytes = engine::toLengthPrefixed(text)) {
        engine::outside().files.write(storage, folder + name, *bytes);
    }
}

}  // namespace privacy
