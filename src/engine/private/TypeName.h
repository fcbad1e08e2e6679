/*
 * Demangles a runtime type name and cuts it after its last colon.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace engine {

/// A class's name without its namespaces.
inline std::string typeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, npos + 1 is 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
